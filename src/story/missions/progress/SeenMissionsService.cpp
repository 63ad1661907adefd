/*
 * Loads the set of seen missions from the device's storage, with an empty set as the default, and
 * stores the whole set after each marking call.
 */
#include "story/missions/progress/SeenMissionsService.h"

namespace Duskmere {

void SeenMissionsService::Initialize() {
    _seenMissions = _persistentStorage->GetObject(SEEN_MISSIONS_KEY, OrderedSet<MissionId>());
}

void SeenMissionsService::MarkMissionsAsSeen(const std::vector<MissionId>& missionIds) {
    for (const MissionId& missionId : missionIds) {
        _seenMissions.Add(missionId);
    }
    // Stands after the loop so that a batch costs one write.
    _persistentStorage->SetObject(SEEN_MISSIONS_KEY, _seenMissions);
}

} // namespace Duskmere
