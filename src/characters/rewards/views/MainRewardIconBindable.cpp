/*
 * Reduces a list of rewards to what a small icon needs: the details of the first reward and the
 * total count. The constructors fill the properties once, and SetOnRewardPressed is called
 * afterwards to make the icon open the full list. Its overloads for missions and actions build the
 * screen data themselves.
 */
#include "characters/rewards/views/MainRewardIconBindable.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/catalogue/MissionData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

namespace {

// Keeps the order of the groups, so the icon shows the first reward of the first group that has
// any. Groups of 0, 2 and 3 rewards give a count of 5 and the second group's first reward.
std::vector<RewardData> RewardsOfAll(const std::vector<RewardGroupToDisplay>& groups) {
    std::vector<RewardData> rewards;
    for (const RewardGroupToDisplay& group : groups) {
        rewards.insert(rewards.end(), group.Rewards.begin(), group.Rewards.end());
    }
    return rewards;
}

} // namespace

MainRewardIconBindable::MainRewardIconBindable(const std::vector<RewardGroupToDisplay>& rewardGroups, bool showAmount)
    : MainRewardIconBindable(RewardsOfAll(rewardGroups), showAmount) {}

MainRewardIconBindable::MainRewardIconBindable(const std::vector<RewardData>& rewards, bool showAmount) {
    // Without rewards all properties keep their initial values, and showAmount is not applied.
    if (rewards.empty()) {
        return;
    }
    const RewardData& first = rewards.front();
    // The count includes the reward that is shown, so three rewards give 3 and not 2.
    RewardsCount = static_cast<int>(rewards.size());
    RewardType = first.Type;
    RewardName = first.Name;
    RewardAmount = first.Amount;
    IsSpecial = first.IsSpecial;
    ShowAmount = showAmount;
}

void MainRewardIconBindable::Describe(TypeBuilder<MainRewardIconBindable>& type) {
    using Self = MainRewardIconBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::RewardsCount, &Self::RewardAmount, &Self::RewardType, &Self::RewardName, &Self::IsSpecial,
                    &Self::ShowAmount, &Self::OnRewardPressed>();
}

void MainRewardIconBindable::SetOnRewardPressed(Handle<IScreensNavigationService> navigation,
                                                FullRewardListScreenModelData::Ptr screenData) {
    // The command holds on to the navigation and the screen data, so every press opens the view
    // with the same data. Calling this again replaces the command.
    OnRewardPressed = MakeCommand(this, [navigation, screenData] {
        navigation->PushView(GlobalStrings::Views::FullRewardListView, ScreenEnterAnimationType::None, screenData);
    });
}

void MainRewardIconBindable::SetOnRewardPressed(Handle<IScreensNavigationService> navigation,
                                                const MissionData& mission) {
    // Passing false opens the list as a preview of what can be earned, not as a claim.
    SetOnRewardPressed(std::move(navigation),
                       FullRewardListScreenModelData::CreateWithMissionData(mission, mission.Rewards, false));
}

void MainRewardIconBindable::SetOnRewardPressed(Handle<IScreensNavigationService> navigation,
                                                const SimActionData& action) {
    // An action also brings its hint, which the screen shows when it isn't empty.
    SetOnRewardPressed(std::move(navigation), FullRewardListScreenModelData::CreateWithActionData(
                                                  action, action.RewardsHint, action.Rewards, false));
}

} // namespace Duskmere
