/*
 * Bindable rows for reward lists, single or grouped. Both types are filled from reward data when
 * they are made: a row by FromRewardData, a group by its constructor, which uses the same
 * conversion for its rewards.
 */
#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// One reward in a list.
class RewardBindable final : public BindableObject {
public:
    Property<int> Amount{this, "Amount"};
    Property<RewardType> Type{this, "Type"};
    /// The id of what is given.
    Property<std::string> Name{this, "Name"};
    Property<std::string> Title{this, "Title"};
    Property<bool> IsSpecial{this, "IsSpecial"};

    static std::shared_ptr<RewardBindable> FromRewardData(const RewardData& rewardData);
    static std::vector<std::shared_ptr<RewardBindable>> FromRewardData(const std::vector<RewardData>& rewards);
    static void Describe(TypeBuilder<RewardBindable>& type);
};

/// Rewards that are listed together, perhaps under a title.
class RewardGroupBindable final : public BindableObject {
public:
    // Follows the title: SetTitle makes it true for any text and false for an empty string. Change
    // the title only through SetTitle to keep the two in step.
    Property<bool> HasTitle{this, "HasTitle"};
    ListProperty<std::shared_ptr<RewardBindable>> Rewards{this, "Rewards"};

    explicit RewardGroupBindable(const RewardGroupToDisplay& group);
    static void Describe(TypeBuilder<RewardGroupBindable>& type);

    const std::string& Title() const { return _title; }
    void SetTitle(std::string title);

private:
    std::string _title;
};

} // namespace Duskmere
