/*
 * Bindable for a reward icon on a card. The reward properties are set at construction from a flat
 * list or from groups, whereas the press command is a separate, later step that needs navigation.
 */
#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "characters/rewards/views/FullRewardListScreenModelData.h"
#include "databinding/Bindables.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// Sums up the rewards on a card as the first of them and their number. Pressing it opens the full list.
class MainRewardIconBindable final : public BindableObject {
public:
    Property<int> RewardsCount{this, "RewardsCount"};
    Property<int> RewardAmount{this, "RewardAmount"};
    // The type is written with its namespace because the property takes the same name within this
    // class.
    Property<Duskmere::RewardType> RewardType{this, "RewardType"};
    Property<std::string> RewardName{this, "RewardName"};
    Property<bool> IsSpecial{this, "IsSpecial"};
    Property<bool> ShowAmount{this, "ShowAmount"};
    /// Empty until `SetOnRewardPressed`.
    CommandProperty OnRewardPressed{this, "OnRewardPressed"};

    MainRewardIconBindable(const std::vector<RewardGroupToDisplay>& rewardGroups, bool showAmount);
    MainRewardIconBindable(const std::vector<RewardData>& rewards, bool showAmount);
    static void Describe(TypeBuilder<MainRewardIconBindable>& type);

    // The two overloads below end in this one. Use it directly when the screen data needs
    // something they don't set.
    void SetOnRewardPressed(Handle<IScreensNavigationService> navigation,
                            FullRewardListScreenModelData::Ptr screenData);
    void SetOnRewardPressed(Handle<IScreensNavigationService> navigation, const MissionData& mission);
    void SetOnRewardPressed(Handle<IScreensNavigationService> navigation, const SimActionData& action);
};

} // namespace Duskmere
