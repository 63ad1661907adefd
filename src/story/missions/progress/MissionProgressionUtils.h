#pragma once

#include "story/missions/catalogue/MissionData.h"
#include "story/missions/progress/IMissionsUserDataService.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere {

/// Reads how far the player is in a mission. Its active step is the first with an action that is not completed.
namespace MissionProgressionUtils {

/// The saved record, or else one with nothing completed.
MissionProgression GetMissionProgression(const IMissionsUserDataService& userData, const MissionData& mission);

/// Empty when every step is completed.
MissionData::Step GetActiveUniqueActionIdsForMission(const IMissionsUserDataService& userData,
                                                     const MissionData& mission);
std::vector<Handle<const SimActionData>> GetActiveUniqueActionForMission(const IMissionsUserDataService& userData,
                                                                         const ISimActionService& simActionService,
                                                                         const MissionData& mission);

/// Whether every action of the active step is visible.
bool AllRestrictionsFulfilledForMission(const IMissionsUserDataService& userData,
                                        const ISimActionService& simActionService, const MissionData& mission);

} // namespace MissionProgressionUtils

} // namespace Duskmere
