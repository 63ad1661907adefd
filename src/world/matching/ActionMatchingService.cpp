/*
 * Fills the catalogue of matching groups at login, then passes the start and end of each activity
 * to the logic that arms and pays them. Groups must be loaded before an activity that names them
 * starts.
 */
#include "world/matching/ActionMatchingService.h"

namespace Duskmere {

// The event bus is copied into the logic, not moved, because the two subscriptions after it still
// use it.
ActionMatchingService::ActionMatchingService(Lazy<IRestrictionFactory> restrictionFactory,
                                             Lazy<IActionMatchingConditionFactory> conditionFactory,
                                             Handle<IEventBus> eventBus, Handle<IRewardService> rewardService)
    : _restrictionFactory(std::move(restrictionFactory)), _conditionFactory(std::move(conditionFactory)),
      _logic(_matchingGroups, std::move(rewardService), eventBus), _login(eventBus->Subscribe<LoginDataEvent>(this)),
      _following(eventBus->Subscribe<SimActionStartedEvent, SimActionDoneEvent>(this)) {}

const ActionMatchingGroup& ActionMatchingService::GetMatchingGroup(const ActionMatchingGroupId& matchingGroupId) const {
    return _matchingGroups.At(matchingGroupId);
}

void ActionMatchingService::AddMatchingGroup(ActionMatchingGroup actionMatchingGroup) {
    // Copied first, because the group, with its own id, is moved away in the next call.
    const ActionMatchingGroupId id = actionMatchingGroup.Id;
    _matchingGroups.Add(id, std::move(actionMatchingGroup));
}

void ActionMatchingService::Dispose() {
    // Listening ends before the groups are disposed of, so a starting activity cannot arm their
    // conditions again.
    _following.Reset();
    _login.Reset();
    for (ActionMatchingGroup& group : std::views::values(_matchingGroups)) {
        group.Dispose();
    }
}

Task<> ActionMatchingService::OnEvent(LoginDataEvent event) {
    // Keeps the rows from being added twice, as a repeated id is an error.
    _login.Reset();
    ActionMatchingConfigParser parser(event.Section("ActionMatchingGroups"), *this, *_restrictionFactory,
                                      *_conditionFactory);
    parser.LoadMatchingGroups();
    return {};
}

Task<> ActionMatchingService::OnEvent(SimActionStartedEvent event) {
    _logic.JoinGroups(*event.SimActionData);
    return {};
}

Task<> ActionMatchingService::OnEvent(SimActionDoneEvent event) {
    _logic.CloseGroups(*event.SimActionData);
    return {};
}

} // namespace Duskmere
