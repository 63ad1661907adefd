/*
 * Holds what a shop popup shows for one item, as named properties that `Describe` registers for
 * data binding. The constructor takes the choice's availability and the visibility of its price
 * from the caller and the rest from the item's data. The subscription variant inherits all of this
 * and adds whether the episode is consumed.
 */
#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere {

/// One item on offer, with its price and the reward that it shows: its first extra one, or else its first.
class ActionShopItemBindable : public BindableObject {
public:
    // `ActionShopItemTemplateBinder` binds to a path of this name by default, so the two must be
    // renamed together.
    Property<ActionShopItemId> ItemId{this, "ItemId"};
    Property<std::string> ChoiceText{this, "ChoiceText"};
    Property<std::string> DescriptionText{this, "DescriptionText"};
    CommandProperty OnTouchDone{this, "OnTouchDone"};
    Property<int> Price{this, "Price"};
    Property<bool> ShouldShowPrice{this, "ShouldShowPrice"};
    Property<ResourceId> Currency{this, "Currency"};
    /// "Special" or "Regular".
    Property<std::string> ItemType{this, "ItemType"};
    Property<bool> IsActive{this, "IsActive"};
    // The type is qualified because the property has the same name and hides it inside the class.
    Property<Duskmere::RewardType> RewardType{this, "RewardType"};
    Property<std::string> RewardName{this, "RewardName"};
    Property<int> RewardAmount{this, "RewardAmount"};
    Property<bool> ShowRewardAmount{this, "ShowRewardAmount"};
    Property<bool> ShowRewardBackground{this, "ShowRewardBackground"};
    // When false, the reward's type, name and amount were not filled in by the constructor.
    Property<bool> HasReward{this, "HasReward"};

    ActionShopItemBindable(const ActionShopItemData& data, std::string itemDescription,
                           std::function<void()> onChoiceMade, bool isActive, bool shouldShowPrice);

    static void Describe(TypeBuilder<ActionShopItemBindable>& type);
};

/// One episode of a subscription's show.
class SubscriptionActionShopItemBindable final : public ActionShopItemBindable {
public:
    Property<bool> IsConsumed{this, "IsConsumed"};

    // `itemConsumptionsAmount` must count this episode too when `isConsumed` is true, or its
    // number comes out wrong.
    SubscriptionActionShopItemBindable(const ActionShopItemData& data, int itemConsumptionsAmount,
                                       std::string itemDescription, std::function<void()> onChoiceMade, bool isConsumed,
                                       bool isActive, bool shouldShowPrice);

    static void Describe(TypeBuilder<SubscriptionActionShopItemBindable>& type);
};

} // namespace Duskmere
