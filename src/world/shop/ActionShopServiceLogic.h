#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/core/Random.h"
#include "world/shop/ActionShopServiceData.h"

namespace Duskmere {

class IInventoryService;
class IRewardService;

/// Sells an item: its base rewards always, and its extra ones when the purchase succeeds. One without a price is free.
class ActionShopServiceLogic {
public:
    /// The source that payments and rewards are made under.
    static constexpr char ActionShop[] = "ActionShop";

    ActionShopServiceLogic(ActionShopServiceUserData& userData, Handle<IInventoryService> inventoryService,
                           Handle<IEventBus> eventBus, Handle<IRewardService> rewardService, Handle<IRandom> random);

    std::vector<RewardData> PurchaseItem(const SimActionId& simActionId, const ActionShopItemData& item,
                                         bool& willConsumptionBeSuccessful);
    bool CanItemBePurchased(const ActionShopItemData& item) const;

private:
    ActionShopServiceUserData& _userData;
    Handle<IInventoryService> _inventoryService;
    Handle<IEventBus> _eventBus;
    Handle<IRewardService> _rewardService;
    Handle<IRandom> _random;
};

} // namespace Duskmere
