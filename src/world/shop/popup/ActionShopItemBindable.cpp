/*
 * Turns one shop item into values a popup can bind to, all copied in while the object is built.
 * The base constructor fills the choice, the price and one reward to show; the subscription
 * variant runs it first and then replaces the title with an episode title. A tap runs the caller's
 * callback, and the purchase itself is left to that callback.
 */
#include "world/shop/popup/ActionShopItemBindable.h"

namespace Duskmere {

ActionShopItemBindable::ActionShopItemBindable(const ActionShopItemData& data, std::string itemDescription,
                                               std::function<void()> onChoiceMade, bool isActive,
                                               bool shouldShowPrice) {
    // Calling an empty `std::function` throws, so a caller may pass none and a tap then does
    // nothing.
    const auto choose = [onChoiceMade] {
        if (onChoiceMade) {
            onChoiceMade();
        }
    };
    // The condition keeps its own copy of `isActive`, so setting `IsActive` later does not change
    // its answer.
    OnTouchDone = MakeCommand(this, choose, [isActive] { return isActive; });
    ItemId = data.Id;
    ChoiceText = data.Name;
    DescriptionText = std::move(itemDescription);
    Price = data.Price;
    Currency = data.Currency;
    ItemType = data.IsSpecial ? "Special" : "Regular";
    IsActive = isActive;
    ShouldShowPrice = shouldShowPrice;

    const auto& rewards =
        data.ExtraRewardsIfActionSucceed.empty() ? data.BaseRewards : data.ExtraRewardsIfActionSucceed;
    // `front()` on an empty list is undefined, so the three reward values are filled only when
    // there is a reward.
    HasReward = !rewards.empty();
    if (HasReward) {
        RewardName = rewards.front().Name;
        RewardType = rewards.front().Type;
        RewardAmount = rewards.front().Amount;
    }
}

void ActionShopItemBindable::Describe(TypeBuilder<ActionShopItemBindable>& type) {
    using Self = ActionShopItemBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::ItemId, &Self::ChoiceText, &Self::DescriptionText, &Self::OnTouchDone, &Self::Price,
                    &Self::ShouldShowPrice, &Self::Currency, &Self::ItemType, &Self::IsActive, &Self::RewardType,
                    &Self::RewardName, &Self::RewardAmount, &Self::ShowRewardAmount, &Self::ShowRewardBackground,
                    &Self::HasReward>();
}

SubscriptionActionShopItemBindable::SubscriptionActionShopItemBindable(
    const ActionShopItemData& data, int itemConsumptionsAmount, std::string itemDescription,
    std::function<void()> onChoiceMade, bool isConsumed, bool isActive, bool shouldShowPrice)
    : ActionShopItemBindable(data, std::move(itemDescription), std::move(onChoiceMade), isActive, shouldShowPrice) {
    IsConsumed = isConsumed;
    // The count already includes this episode once it is consumed. With 3 consumptions before, the
    // title is "Ep.4"; consuming it makes the count 4, and the title is still "Ep.4".
    ChoiceText = Format("{0} Ep.{1}", data.Name, isConsumed ? itemConsumptionsAmount : itemConsumptionsAmount + 1);
}

void SubscriptionActionShopItemBindable::Describe(TypeBuilder<SubscriptionActionShopItemBindable>& type) {
    type.Base<ActionShopItemBindable>();
    type.Properties<&SubscriptionActionShopItemBindable::IsConsumed>();
}

} // namespace Duskmere
