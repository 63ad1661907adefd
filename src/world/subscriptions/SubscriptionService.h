/*
 * Puts the subscription rules behind one service that other code queries and buys through, while
 * the calendar and login events drive it from the event bus. The terms live in the configuration
 * and the player's state in the user data, so a change of terms does not touch what was already
 * bought. `Dispose` ends both event subscriptions and the registration for saving.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"
#include "world/calendar/CalendarEvents.h"
#include "world/subscriptions/ISubscriptionService.h"
#include "world/subscriptions/SubscriptionConfigParser.h"
#include "world/subscriptions/SubscriptionServiceUserData.h"

namespace Duskmere {

class IActionShopService;
class ICalendarService;
class IInventoryService;

struct SubscriptionServiceConfiguration {
    // Empty until terms are read, which is what blocks a purchase.
    std::optional<ResourceCost> SubscriptionsCost;
    // `GetDaysToExpire` returns this -1 for an activity without a subscription while no terms are
    // set.
    int SubscriptionsExpirationTimeInDays = -1;
};

/// Sells subscriptions and counts them down: one loses a day each time the calendar leaves the slot it was bought in.
class SubscriptionService final : public Object,
                                  public ISubscriptionService,
                                  public ISubscriptionServiceInitializer,
                                  public IDisposable,
                                  IEventListener<CalendarChangeNotificationEvent>,
                                  IEventListener<LoginDataEvent> {
public:
    SubscriptionService(Handle<IInventoryService> inventoryService, Handle<ICalendarService> calendarService,
                        Handle<IActionShopService> actionShopService, Handle<IEventBus> eventBus,
                        Handle<IUserDataSerializationService> serialization);

    bool IsSubscriptionActive(const SimActionId& actionId) const override;
    int GetDaysToExpire(const SimActionId& actionId) const override;
    std::optional<ResourceCost> GetSubscriptionCost(const SimActionId& actionId) const override;
    bool CanSubscriptionBePurchased(const SimActionId& actionId) const override;
    void PurchaseSubscription(const SimActionId& actionId) override;
    bool HasItemBeenConsumed(const SimActionId& actionId, const ActionShopItemId& actionShopItemId) const override;
    bool CanItemBePurchased(const ActionShopItemId& actionShopItemId) const override;
    std::vector<RewardData> ConsumeItem(const SimActionId& actionId, const ActionShopItemId& actionShopItemId) override;
    int GetItemConsumptionsAmount(const ActionShopItemId& actionShopItemId) const override;

    // Public because the config parser calls it through `ISubscriptionServiceInitializer`.
    void SetSubscriptionsConfiguration(ResourceCost cost, int expirationTimeInDays) override;

    void Dispose() override;

private:
    Task<> OnEvent(CalendarChangeNotificationEvent event) override;
    Task<> OnEvent(LoginDataEvent event) override;
    void Announce(const SimActionId& actionId);

    Handle<IInventoryService> _inventoryService;
    Handle<ICalendarService> _calendarService;
    Handle<IActionShopService> _actionShopService;
    // Must stay above `_counting` and `_login`: members are initialized in the order of
    // declaration, and those two subscribe through this handle.
    Handle<IEventBus> _eventBus;
    SubscriptionServiceConfiguration _configuration;
    SubscriptionServiceUserData _userData;
    // The event subscriptions come after the configuration and the user data, which their handlers
    // use, so they are made last and destroyed first.
    Subscription _counting;
    // Released by the first login event, or by `Dispose` if none came.
    Subscription _login;
};

} // namespace Duskmere
