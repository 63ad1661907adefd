/*
 * Works out a mission's active step from its saved record and from the order of its steps. The
 * other queries build on one another: the record gives the ids of the active step, the ids give
 * the action data, and the data gives the answer on visibility. Nothing here changes the user
 * data.
 */
#include "story/missions/progress/MissionProgressionUtils.h"

namespace Duskmere {

// The fallback record is built on the spot and not stored. A completed mission has had its record
// removed, so it too reads here as having nothing completed.
MissionProgression MissionProgressionUtils::GetMissionProgression(const IMissionsUserDataService& userData,
                                                                  const MissionData& mission) {
    return userData.HasMissionProgression(mission.MissionId)
               ? userData.GetMissionProgression(mission.MissionId)
               : MissionProgression::FromUniqueActionIds(mission.GetUniqueActionId());
}

// Returns the whole step, not just what remains of it: for the steps [[a], [b, c]] with a and b
// completed, the result is [b, c]. `IsActionCompleted` throws if the record lacks one of the ids
// it is asked about.
MissionData::Step MissionProgressionUtils::GetActiveUniqueActionIdsForMission(const IMissionsUserDataService& userData,
                                                                              const MissionData& mission) {
    const MissionProgression progression = GetMissionProgression(userData, mission);
    for (const MissionData::Step& step : mission.UniqueActions) {
        if (!std::ranges::all_of(step, [&](const SimActionId& id) { return progression.IsActionCompleted(id); })) {
            return step;
        }
    }
    return {};
}

std::vector<Handle<const SimActionData>> MissionProgressionUtils::GetActiveUniqueActionForMission(
    const IMissionsUserDataService& userData, const ISimActionService& simActionService, const MissionData& mission) {
    std::vector<Handle<const SimActionData>> actions;
    for (const SimActionId& id : GetActiveUniqueActionIdsForMission(userData, mission)) {
        actions.push_back(simActionService.GetActionData(id));
    }
    return actions;
}

// True when no step is active, because `all_of` over an empty list is true.
bool MissionProgressionUtils::AllRestrictionsFulfilledForMission(const IMissionsUserDataService& userData,
                                                                 const ISimActionService& simActionService,
                                                                 const MissionData& mission) {
    return std::ranges::all_of(
        GetActiveUniqueActionForMission(userData, simActionService, mission),
        [](const auto& action) { return action->VisibilityRestrictions.AreAllRestrictionsFulfilled(); });
}

} // namespace Duskmere
