/*
 * Carries out a purchase in a fixed order: charge the price, decide success, announce the
 * purchase, then give the rewards. Listeners to the event therefore run after the charge and
 * before the rewards.
 */
#include "world/shop/ActionShopServiceLogic.h"

#include "characters/inventory/IInventoryService.h"
#include "characters/rewards/IRewardService.h"
#include "foundation/game/rewards/ResourceManagementExtensions.h"
#include "world/shop/ActionShopEvents.h"

namespace Duskmere {

using ResourceManagementExtensions::ToResourceCost;

ActionShopServiceLogic::ActionShopServiceLogic(ActionShopServiceUserData& userData,
                                               Handle<IInventoryService> inventoryService, Handle<IEventBus> eventBus,
                                               Handle<IRewardService> rewardService, Handle<IRandom> random)
    : _userData(userData), _inventoryService(std::move(inventoryService)), _eventBus(std::move(eventBus)),
      _rewardService(std::move(rewardService)), _random(std::move(random)) {}

std::vector<RewardData> ActionShopServiceLogic::PurchaseItem(const SimActionId& simActionId,
                                                             const ActionShopItemData& item,
                                                             bool& willConsumptionBeSuccessful) {
    if (item.Currency.HasName()) {
        _inventoryService->Consume(ToResourceCost(item), false, ActionShop, simActionId, std::nullopt);
    }
    // The first purchase in each action succeeds whatever the chance, and skips the roll. It uses
    // up that guarantee even for an item whose chance is 1. Later purchases succeed on a roll up
    // to and including the chance: with 0.25, a roll of 0.2 succeeds and 0.3 fails.
    willConsumptionBeSuccessful =
        _userData.TryTakeFreeExtraReward(simActionId) || _random->NextFloat() <= item.SuccessChance;
    _eventBus->DispatchSync(ActionShopItemPurchasedEvent{.PurchasedItem = item.Id});

    // Failure costs the player the extra rewards only; the base rewards are added either way.
    auto rewards = willConsumptionBeSuccessful ? item.ExtraRewardsIfActionSucceed : std::vector<RewardData>();
    rewards.insert(rewards.end(), item.BaseRewards.begin(), item.BaseRewards.end());
    return _rewardService->RewardUser(rewards, ActionShop, simActionId);
}

bool ActionShopServiceLogic::CanItemBePurchased(const ActionShopItemData& item) const {
    // The same currency test as in PurchaseItem, so an item that is not charged for can be bought
    // with an empty inventory.
    return !item.Currency.HasName() || _inventoryService->CanConsume(ToResourceCost(item));
}

} // namespace Duskmere
