/*
 * Counts subscriptions down, records what was consumed, and converts both to and from the saved
 * JSON. Each subscription has its own set of consumed items, which goes when it expires, while the
 * totals per item outlive it. The saved form is an array whose order `Serialize` and `Deserialize`
 * must share.
 */
#include "world/subscriptions/SubscriptionServiceUserData.h"

namespace Duskmere {
namespace {

// These names are part of the saved data, so changing one would lose that value from existing
// saves.
constexpr char SlotKey[] = "PurchaseDaySlot";
constexpr char DaysKey[] = "RemainingDays";
constexpr char ConsumedItemsKey[] = "m_ConsumedItemsDuringSubscription";

} // namespace

Json SubscriptionData::ToJson() const {
    return {{SlotKey, Platform::ToJson(_purchaseDaySlot)},
            {DaysKey, _remainingDays},
            {ConsumedItemsKey, Platform::ToJson(_consumedItems)}};
}

SubscriptionData SubscriptionData::FromJson(const Json& json) {
    SubscriptionData subscription(MemberOr<TimeOfDay>(json, SlotKey), MemberOr<int>(json, DaysKey));
    subscription._consumedItems = MemberOr<OrderedSet<ActionShopItemId>>(json, ConsumedItemsKey);
    return subscription;
}

void SubscriptionServiceUserData::AddSubscription(const SimActionId& actionId, SubscriptionData subscription) {
    _activeSubscriptions.Add(actionId, std::move(subscription));
}

void SubscriptionServiceUserData::OnSlotLeft(const TimeOfDay& slot) {
    // `SubscribedActions` returns a list of its own, so removing a record inside the loop does not
    // disturb it.
    for (const SimActionId& actionId : SubscribedActions()) {
        SubscriptionData& subscription = _activeSubscriptions.At(actionId);
        if (subscription.PurchaseDaySlot() != slot) {
            continue;
        }
        subscription.ConsumeOneDay();
        // A record with 2 days left stays with 1; one with 1 reaches 0 and is removed at once.
        if (subscription.RemainingDays() <= 0) {
            _activeSubscriptions.Remove(actionId);
        }
    }
}

void SubscriptionServiceUserData::OnItemConsumed(const SimActionId& actionId, const ActionShopItemId& itemId) {
    // Requires a running subscription for the activity. Consuming the same item twice adds 2 to
    // its total but leaves it once in the set.
    _activeSubscriptions.At(actionId).OnItemConsumed(itemId);
    ++_itemConsumptionsAmount[itemId];
}

int SubscriptionServiceUserData::GetItemConsumptionsAmount(const ActionShopItemId& itemId) const {
    const int* amount = _itemConsumptionsAmount.Find(itemId);
    return amount ? *amount : 0;
}

Json SubscriptionServiceUserData::Serialize() const {
    // Subscriptions first, totals second: `Deserialize` reads them by position.
    return ToJsonArray(_activeSubscriptions, _itemConsumptionsAmount);
}

void SubscriptionServiceUserData::Deserialize(const Json& saved) {
    // Checked before anything is cleared, so an array of the wrong size leaves the current state
    // as it was.
    if (AsArray(saved).size() != 2) {
        throw JsonError("The saved subscriptions are not the two objects of subscriptions and consumptions");
    }
    // A key is a bare name, but only repeatable activities can be subscribed to.
    _activeSubscriptions.Clear();
    for (auto& [name, subscription] : FromJson<OrderedMap<std::string, SubscriptionData>>(ElementOf(saved, 0))) {
        AddSubscription(SimActionId(name, StoryType::GRINDING), std::move(subscription));
    }
    _itemConsumptionsAmount = FromJson<OrderedMap<ActionShopItemId, int>>(ElementOf(saved, 1));
}

} // namespace Duskmere
