/*
 * Declares one class that is the shop's public interface, the initializer its config parser writes
 * to and the listener for login data. Catalogue, saved state and purchase rules sit in separate
 * members, and the class routes calls between them.
 */
#pragma once

#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Injected.h"
#include "world/shop/ActionShopServiceLogic.h"

namespace Duskmere {

class IRestrictionFactory;

/// The shop of every activity that has one.
class ActionShopService final : public Object,
                                public IActionShopService,
                                public IActionShopServiceInitializer,
                                IEventListener<LoginDataEvent> {
public:
    ActionShopService(Lazy<IRestrictionFactory> restrictionFactory, Handle<IInventoryService> inventoryService,
                      Handle<IEventBus> eventBus, Handle<IRewardService> rewardService,
                      Handle<IUserDataSerializationService> serialization, Handle<IRandom> random);

    const ActionShopItemData& GetItemData(const ActionShopItemId& actionShopItemId) const override;
    std::vector<RewardData> PurchaseItem(const SimActionId& simActionId, const ActionShopItemId& itemSelectedToPurchase,
                                         bool& willConsumptionBeSuccessful) override;
    bool CanItemBePurchased(const ActionShopItemId& actionShopItemId) const override;

    // Called by the parser during login, when this object is passed to it as the initializer.
    void AddActionShopItem(ActionShopItemData itemData) override { _data.AddActionShopItem(std::move(itemData)); }

private:
    Task<> OnEvent(LoginDataEvent event) override;

    Lazy<IRestrictionFactory> _restrictionFactory;
    Subscription _login;
    ActionShopServiceData _data;
    // Must stay above _logic, which is constructed from it: members are built in the order of
    // declaration and destroyed in reverse.
    ActionShopServiceUserData _userData;
    ActionShopServiceLogic _logic;
};

} // namespace Duskmere
