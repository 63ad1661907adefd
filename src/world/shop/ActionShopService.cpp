/*
 * Fills the shop's catalogue and saved state from the login event, then answers lookups and
 * purchases. Callers give item ids, which are resolved to item data before the logic is called, so
 * an unknown id throws before anything is charged. Until login the catalogue is empty and every
 * lookup throws.
 */
#include "world/shop/ActionShopService.h"

#include "world/shop/ActionShopItemsConfigParser.h"

namespace Duskmere {

ActionShopService::ActionShopService(Lazy<IRestrictionFactory> restrictionFactory,
                                     Handle<IInventoryService> inventoryService, Handle<IEventBus> eventBus,
                                     Handle<IRewardService> rewardService,
                                     Handle<IUserDataSerializationService> serialization, Handle<IRandom> random)
    : _restrictionFactory(std::move(restrictionFactory)), _login(eventBus->Subscribe<LoginDataEvent>(this)),
      _userData(*serialization), _logic(_userData, inventoryService, eventBus, rewardService, random) {}

const ActionShopItemData& ActionShopService::GetItemData(const ActionShopItemId& actionShopItemId) const {
    return _data.GetItemData(actionShopItemId);
}

std::vector<RewardData> ActionShopService::PurchaseItem(const SimActionId& simActionId,
                                                        const ActionShopItemId& itemSelectedToPurchase,
                                                        bool& willConsumptionBeSuccessful) {
    return _logic.PurchaseItem(simActionId, GetItemData(itemSelectedToPurchase), willConsumptionBeSuccessful);
}

bool ActionShopService::CanItemBePurchased(const ActionShopItemId& actionShopItemId) const {
    return _logic.CanItemBePurchased(GetItemData(actionShopItemId));
}

Task<> ActionShopService::OnEvent(LoginDataEvent event) {
    // Ends the subscription at the first login event, so the catalogue is filled once; loading the
    // same rows again would repeat their ids, which is an error.
    _login.Reset();
    // The lazy factory is first used here, not in the constructor.
    ActionShopItemsConfigParser parser(event.Section("ActionShopItems"), *this, *_restrictionFactory);
    parser.LoadActionShopItemsConfiguration();
    event.ReadSavedState(ActionShopServiceUserData::SaveKey,
                         [this](const Json& saved) { _userData.Deserialize(saved); });
    return {};
}

} // namespace Duskmere
