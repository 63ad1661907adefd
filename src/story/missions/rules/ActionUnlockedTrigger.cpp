/*
 * When a unique action is completed, asks the action service which actions this unlocks and
 * dispatches one event for each, with the mission that owns it if there is one.
 */
#include "story/missions/rules/ActionUnlockedTrigger.h"

#include "story/missions/ICampaignService.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere {

// Subscribes through the `_eventBus` member, since the parameter has been moved from by then. This
// relies on `_eventBus` being declared before `_listening`.
ActionUnlockedTrigger::ActionUnlockedTrigger(Handle<IEventBus> eventBus, Handle<ICampaignService> campaignService,
                                             Handle<ISimActionService> simActionService)
    : _eventBus(std::move(eventBus)), _campaignService(std::move(campaignService)),
      _simActionService(std::move(simActionService)),
      _listening(_eventBus->Subscribe<UniqueActionCompletedEvent>(this)) {}

Task<> ActionUnlockedTrigger::OnEvent(UniqueActionCompletedEvent event) {
    for (const auto& action : _simActionService->GetUniqueActionsUnlockedBy(event.ActionId)) {
        _eventBus->DispatchSync(
            UniqueActionUnlockedEvent{.MissionId = OwnerOf(action->ActionId), .ActionId = action->ActionId});
    }
    return {};
}

std::optional<MissionId> ActionUnlockedTrigger::OwnerOf(const SimActionId& actionId) const {
    // Checked before the lookup, so an action outside the missions is still announced, only
    // without a mission id.
    if (!_campaignService->IsSimActionFromMission(actionId)) {
        return std::nullopt;
    }
    return _campaignService->GetMissionData(actionId)->MissionId;
}

} // namespace Duskmere
