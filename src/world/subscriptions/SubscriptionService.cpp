/*
 * Sells subscriptions, keeps them in `_userData` and tells the rest of the game how they fare. An
 * activity counts as subscribed exactly while it has a record there, so expiry is simply the
 * record's removal. The terms and the saved records are read at login, and without terms nothing
 * is on sale. Episodes are bought through the action shop and then noted in the records.
 * Announcements come after the records have changed, because they read the outcome from them.
 */
#include "world/subscriptions/SubscriptionService.h"

#include "characters/inventory/IInventoryService.h"
#include "world/calendar/ICalendarService.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere {
namespace {

constexpr char PaymentSource[] = "Subscriptions";

} // namespace

SubscriptionService::SubscriptionService(Handle<IInventoryService> inventoryService,
                                         Handle<ICalendarService> calendarService,
                                         Handle<IActionShopService> actionShopService, Handle<IEventBus> eventBus,
                                         Handle<IUserDataSerializationService> serialization)
    : _inventoryService(std::move(inventoryService)), _calendarService(std::move(calendarService)),
      _actionShopService(std::move(actionShopService)), _eventBus(std::move(eventBus)), _userData(*serialization),
      _counting(_eventBus->Subscribe<CalendarChangeNotificationEvent>(this)),
      _login(_eventBus->Subscribe<LoginDataEvent>(this)) {}

bool SubscriptionService::IsSubscriptionActive(const SimActionId& actionId) const {
    return _userData.FindSubscription(actionId) != nullptr;
}

int SubscriptionService::GetDaysToExpire(const SimActionId& actionId) const {
    const SubscriptionData* subscription = _userData.FindSubscription(actionId);
    // A running subscription keeps its own count. With terms of 7 days and 2 already used, this
    // gives 5, and 7 again once the record is gone.
    return subscription ? subscription->RemainingDays() : _configuration.SubscriptionsExpirationTimeInDays;
}

std::optional<ResourceCost> SubscriptionService::GetSubscriptionCost(const SimActionId&) const {
    return _configuration.SubscriptionsCost;
}

bool SubscriptionService::CanSubscriptionBePurchased(const SimActionId&) const {
    // The cost is tested first because an empty optional must not be dereferenced.
    return _configuration.SubscriptionsCost && _inventoryService->CanConsume(*_configuration.SubscriptionsCost);
}

void SubscriptionService::PurchaseSubscription(const SimActionId& actionId) {
    if (IsSubscriptionActive(actionId)) {
        throw InvalidOperationError(fmt::format("The player is already subscribed to {}", actionId));
    }
    if (!_configuration.SubscriptionsCost) {
        throw InvalidOperationError("No subscription is on sale");
    }
    // Paid before the record is added, so a payment that throws leaves no subscription and no
    // announcement.
    _inventoryService->Consume(*_configuration.SubscriptionsCost, false, PaymentSource, actionId, std::nullopt);
    // The current time of day decides when days are taken. Bought with 2 days left, the record
    // drops to 1 the first time the calendar leaves this slot, and is removed the second time.
    _userData.AddSubscription(actionId,
                              {_calendarService->GetTimeOfDay(), _configuration.SubscriptionsExpirationTimeInDays});
    Announce(actionId);
}

bool SubscriptionService::HasItemBeenConsumed(const SimActionId& actionId,
                                              const ActionShopItemId& actionShopItemId) const {
    // The consumed items belong to the record, so a renewed subscription starts with none, while
    // the totals in `GetItemConsumptionsAmount` carry on.
    const SubscriptionData* subscription = _userData.FindSubscription(actionId);
    return subscription && subscription->HasItemBeenConsumed(actionShopItemId);
}

bool SubscriptionService::CanItemBePurchased(const ActionShopItemId& actionShopItemId) const {
    return _actionShopService->CanItemBePurchased(actionShopItemId);
}

std::vector<RewardData> SubscriptionService::ConsumeItem(const SimActionId& actionId,
                                                         const ActionShopItemId& actionShopItemId) {
    // Checked before the shop is asked to sell, so nothing is bought without a subscription.
    // `OnItemConsumed` also needs the record to exist.
    if (!IsSubscriptionActive(actionId)) {
        throw KeyNotFoundError(fmt::format("The player is not subscribed to {}", actionId));
    }
    bool succeeded = false;
    auto granted = _actionShopService->PurchaseItem(actionId, actionShopItemId, succeeded);
    _userData.OnItemConsumed(actionId, actionShopItemId);
    if (!succeeded) {
        throw InvalidOperationError("Subscription items shouldn't be able to fail when consuming them");
    }
    return granted;
}

int SubscriptionService::GetItemConsumptionsAmount(const ActionShopItemId& actionShopItemId) const {
    return _userData.GetItemConsumptionsAmount(actionShopItemId);
}

void SubscriptionService::SetSubscriptionsConfiguration(ResourceCost cost, int expirationTimeInDays) {
    // Subscriptions that are already running keep the days they were sold with.
    _configuration = {std::move(cost), expirationTimeInDays};
}

void SubscriptionService::Dispose() {
    _counting.Reset();
    _login.Reset();
    _userData.Dispose();
}

Task<> SubscriptionService::OnEvent(CalendarChangeNotificationEvent event) {
    // Listed before the days are taken, since an expired record is gone afterwards and its end
    // could no longer be announced. If one has 1 day left and another 3, both bought in the slot
    // just left, the first is announced as expired and the second as running with 2 days.
    const std::vector<SimActionId> subscribedBefore = _userData.SubscribedActions();
    _userData.OnSlotLeft(event.PrevTimeOfDay);
    for (const SimActionId& actionId : subscribedBefore) {
        Announce(actionId);
    }
    return {};
}

Task<> SubscriptionService::OnEvent(LoginDataEvent event) {
    // Login data is applied once; later login events are not listened to.
    _login.Reset();
    // The parser calls back into `SetSubscriptionsConfiguration`, and leaves the terms untouched
    // when the section has no rows.
    SubscriptionConfigParser(event.Section("Subscriptions"), *this).LoadSubscriptionConfiguration();
    event.ReadSavedState(SubscriptionServiceUserData::SaveKey, [this](const Json& saved) {
        if (!saved.is_null()) {
            _userData.Deserialize(saved);
        }
    });
    return {};
}

void SubscriptionService::Announce(const SimActionId& actionId) {
    // No record means expired, so this must run after the change that it reports.
    _eventBus->DispatchSync(
        SubscriptionUpdatedEvent{.ActionId = actionId, .IsExpired = !IsSubscriptionActive(actionId)});
}

} // namespace Duskmere
