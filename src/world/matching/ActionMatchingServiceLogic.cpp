/*
 * Activates an activity's available groups when it starts, then judges and rewards the active ones
 * when it is done.
 */
#include "world/matching/ActionMatchingServiceLogic.h"

#include "characters/rewards/IRewardService.h"
#include "characters/rewards/RewardsGivenEvent.h"

namespace Duskmere {

void ActionMatchingServiceLogic::JoinGroups(const SimActionData& action) {
    for (const ActionMatchingGroupId& id : action.MatchingGroupIds) {
        // This also lets go of a group that an aborted story left active on another day.
        ActionMatchingGroup& group = _matchingGroups.At(id);
        group.SetActive(group.IsAvailable());
    }
}

void ActionMatchingServiceLogic::CloseGroups(const SimActionData& action) {
    for (const ActionMatchingGroupId& id : action.MatchingGroupIds) {
        // Groups that were unavailable at the start are passed over, even if they have become
        // available since.
        if (ActionMatchingGroup& group = _matchingGroups.At(id); group.IsActive) {
            // Disarming first is harmless to the result, because purchase conditions keep their
            // answer and clothes conditions look theirs up.
            group.SetActive(false);
            Pay(group, action.ActionId);
        }
    }
}

void ActionMatchingServiceLogic::Pay(const ActionMatchingGroup& group, const SimActionId& actionId) {
    const auto& reward = group.IsCorrectlyMatched() ? group.RewardIfCorrectlyMatch : group.RewardIfIncorrectlyMatch;
    const auto given = reward ? _rewardService->RewardUser({*reward}, ActionMatchingServiceSource, actionId)
                              : std::vector<RewardData>();
    // Sent even when no reward is set, with an empty list.
    _eventBus->DispatchSync(RewardsGivenEvent{.SourceId = actionId, .GivenRewards = given});
}

} // namespace Duskmere
