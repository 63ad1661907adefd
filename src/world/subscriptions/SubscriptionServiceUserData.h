#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "foundation/game/saving/OrderedSet.h"

namespace Duskmere {

/// One running subscription.
class SubscriptionData {
public:
    SubscriptionData(TimeOfDay purchaseDaySlot, int remainingDays)
        : _purchaseDaySlot(std::move(purchaseDaySlot)), _remainingDays(remainingDays) {}

    const TimeOfDay& PurchaseDaySlot() const { return _purchaseDaySlot; }
    int RemainingDays() const { return _remainingDays; }

    void ConsumeOneDay() { --_remainingDays; }
    void OnItemConsumed(const ActionShopItemId& itemId) { _consumedItems.Add(itemId); }
    bool HasItemBeenConsumed(const ActionShopItemId& itemId) const { return _consumedItems.Contains(itemId); }

    Json ToJson() const;
    static SubscriptionData FromJson(const Json& json);

private:
    TimeOfDay _purchaseDaySlot;
    int _remainingDays;
    OrderedSet<ActionShopItemId> _consumedItems;
};

/// The running subscriptions, and how often each item was ever consumed under one.
class SubscriptionServiceUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "SubscriptionServiceUserData";

    explicit SubscriptionServiceUserData(IUserDataSerializationService& serialization)
        : _saving(serialization.RegisterUserDataSerializer(this)) {}

    std::vector<SimActionId> SubscribedActions() const { return _activeSubscriptions.Keys(); }
    /// Null when the activity has none.
    const SubscriptionData* FindSubscription(const SimActionId& actionId) const {
        return _activeSubscriptions.Find(actionId);
    }
    void AddSubscription(const SimActionId& actionId, SubscriptionData subscription);
    /// Takes a day from those that were bought in that slot, and drops the ones that have none left.
    void OnSlotLeft(const TimeOfDay& slot);

    void OnItemConsumed(const SimActionId& actionId, const ActionShopItemId& itemId);
    int GetItemConsumptionsAmount(const ActionShopItemId& itemId) const;

    Json Serialize() const override;
    /// Anything but an array of two objects is a `JsonError`.
    void Deserialize(const Json& saved);
    void Dispose() { _saving.Reset(); }

private:
    OrderedMap<SimActionId, SubscriptionData> _activeSubscriptions;
    OrderedMap<ActionShopItemId, int> _itemConsumptionsAmount;
    Subscription _saving;
};

} // namespace Duskmere
