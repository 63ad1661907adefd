/*
 * Answers what an action can pay, in three ways. The regular one hands over the action's own list,
 * while the shop and matching ones look up each id, make an offer of its rewards and restrictions,
 * and leave the grouping by day to `GroupRewardsByDay`. The action is read on each call, so
 * nothing is cached.
 */
#include "characters/rewards/display/RewardsDisplayStrategies.h"

#include "characters/rewards/display/ActionRewardsDisplayHelper.h"
#include "world/actions/SimActionData.h"
#include "world/matching/IActionMatchingService.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere {
namespace {

std::vector<RewardData> RewardsOf(const ActionShopItemData& item) {
    // A reward in both lists adds its dates twice, but merging the runs leaves it shown once.
    std::vector<RewardData> rewards = item.ExtraRewardsIfActionSucceed;
    rewards.insert(rewards.end(), item.BaseRewards.begin(), item.BaseRewards.end());
    return rewards;
}

std::vector<RewardData> RewardsOf(const ActionMatchingGroup& group) {
    std::vector<RewardData> rewards;
    for (const auto& reward : {group.RewardIfCorrectlyMatch, group.RewardIfIncorrectlyMatch}) {
        // Either outcome may pay nothing. A group without both yields an empty offer, which adds
        // no group.
        if (reward) {
            rewards.push_back(*reward);
        }
    }
    return rewards;
}

} // namespace

std::vector<RewardGroupToDisplay> RegularRewardsDisplayStrategy::GetRewardsToDisplay() const {
    return {RewardGroupToDisplay(_action->Rewards)};
}

std::vector<RewardGroupToDisplay> ActionShopRewardsDisplayStrategy::GetRewardsToDisplay() const {
    std::vector<ActionRewardsDisplayHelper::Offer> offers;
    // Without shop items there are no offers, and the result is empty.
    for (const ActionShopItemId& id : _action->ActionShopItems) {
        const ActionShopItemData& item = _shopService->GetItemData(id);
        offers.push_back({RewardsOf(item), item.Restrictions});
    }
    return ActionRewardsDisplayHelper::GroupRewardsByDay(*_calendarService, offers);
}

std::vector<RewardGroupToDisplay> ActionMatchingRewardDisplayStrategy::GetRewardsToDisplay() const {
    std::vector<ActionRewardsDisplayHelper::Offer> offers;
    for (const ActionMatchingGroupId& id : _action->MatchingGroupIds) {
        const ActionMatchingGroup& group = _matchingService->GetMatchingGroup(id);
        offers.push_back({RewardsOf(group), group.Restrictions});
    }
    return ActionRewardsDisplayHelper::GroupRewardsByDay(*_calendarService, offers);
}

} // namespace Duskmere
