#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "foundation/game/rewards/RewardData.h"

namespace Duskmere {

/// Something that can be bought during an activity's story.
struct ActionShopItemData {
    ActionShopItemId Id;
    std::string Name;
    bool IsSpecial = false;
    /// Without a name when the item has no price.
    ResourceId Currency;
    int Price = 0;
    /// Granted on every purchase.
    std::vector<RewardData> BaseRewards;
    /// That of a repeated purchase; the first one in an action always succeeds.
    float SuccessChance = 1;
    std::vector<RewardData> ExtraRewardsIfActionSucceed;
    /// The days on which it is offered.
    RestrictionGroup Restrictions;

    bool IsVisible() const { return Restrictions.AreAllRestrictionsFulfilled(); }
};

/// Sells items during the story scene of an activity.
class IActionShopService {
public:
    virtual ~IActionShopService() = default;

    /// Throws for an unknown id. The reference lasts as long as the service.
    virtual const ActionShopItemData& GetItemData(const ActionShopItemId& actionShopItemId) const = 0;
    /// Pays, decides whether the purchase succeeds, and returns what was granted.
    virtual std::vector<RewardData> PurchaseItem(const SimActionId& simActionId,
                                                 const ActionShopItemId& itemSelectedToPurchase,
                                                 bool& willConsumptionBeSuccessful) = 0;
    virtual bool CanItemBePurchased(const ActionShopItemId& actionShopItemId) const = 0;
};

} // namespace Duskmere
