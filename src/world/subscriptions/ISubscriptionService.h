#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/EventBase.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/rewards/RewardData.h"

namespace Duskmere {

/// A subscription was bought, or the calendar moved while it ran.
struct SubscriptionUpdatedEvent : EventBase {
    SimActionId ActionId;
    bool IsExpired = false;
};

/// Subscriptions to repeatable activities. They are paid with in-game resources and last some in-game days.
class ISubscriptionService {
public:
    virtual ~ISubscriptionService() = default;

    virtual bool IsSubscriptionActive(const SimActionId& actionId) const = 0;
    /// Without a subscription, how long a new one would last.
    virtual int GetDaysToExpire(const SimActionId& actionId) const = 0;
    /// Absent when none is configured.
    virtual std::optional<ResourceCost> GetSubscriptionCost(const SimActionId& actionId) const = 0;
    /// Whether the player holds the price, subscribed or not.
    virtual bool CanSubscriptionBePurchased(const SimActionId& actionId) const = 0;
    /// Throws, and takes nothing, when the player is subscribed already or cannot pay.
    virtual void PurchaseSubscription(const SimActionId& actionId) = 0;

    /// During the subscription that is running.
    virtual bool HasItemBeenConsumed(const SimActionId& actionId, const ActionShopItemId& actionShopItemId) const = 0;
    virtual bool CanItemBePurchased(const ActionShopItemId& actionShopItemId) const = 0;
    /// Buys an episode and returns what it granted. Throws without a subscription.
    virtual std::vector<RewardData> ConsumeItem(const SimActionId& actionId,
                                                const ActionShopItemId& actionShopItemId) = 0;
    /// Under any subscription, ever.
    virtual int GetItemConsumptionsAmount(const ActionShopItemId& actionShopItemId) const = 0;
};

} // namespace Duskmere
