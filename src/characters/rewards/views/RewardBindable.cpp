/*
 * Converts reward data into objects that a list can bind to, one row per reward. A group wraps
 * such rows and adds an optional title.
 */
#include "characters/rewards/views/RewardBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

std::shared_ptr<RewardBindable> RewardBindable::FromRewardData(const RewardData& rewardData) {
    auto reward = std::make_shared<RewardBindable>();
    reward->Amount = rewardData.Amount;
    reward->Type = rewardData.Type;
    reward->Name = rewardData.Name;
    // Title gets the same id as Name, as no readable name is looked up here.
    reward->Title = rewardData.Name;
    reward->IsSpecial = rewardData.IsSpecial;
    return reward;
}

// Makes a new row for each reward in the given order; an empty list gives no rows.
std::vector<std::shared_ptr<RewardBindable>> RewardBindable::FromRewardData(const std::vector<RewardData>& rewards) {
    std::vector<std::shared_ptr<RewardBindable>> rows;
    for (const RewardData& reward : rewards) {
        rows.push_back(FromRewardData(reward));
    }
    return rows;
}

void RewardBindable::Describe(TypeBuilder<RewardBindable>& type) {
    using Self = RewardBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Amount, &Self::Type, &Self::Name, &Self::Title, &Self::IsSpecial>();
}

RewardGroupBindable::RewardGroupBindable(const RewardGroupToDisplay& group) {
    SetTitle(group.Title);
    Rewards->AddRange(RewardBindable::FromRewardData(group.Rewards));
}

void RewardGroupBindable::Describe(TypeBuilder<RewardGroupBindable>& type) {
    using Self = RewardGroupBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Title, &Self::HasTitle, &Self::Rewards>();
}

void RewardGroupBindable::SetTitle(std::string title) {
    SetProperty(_title, std::move(title), "Title");
    // Reads the field and not the parameter, whose text was moved away on the line above.
    HasTitle = !_title.empty();
}

} // namespace Duskmere
