#pragma once

#include "foundation/game/ids/StoryIds.h"

namespace Duskmere {

/// The missions that the story screens have already shown on this device.
class ISeenMissionsService {
public:
    virtual ~ISeenMissionsService() = default;

    virtual bool IsMissionSeen(const MissionId& missionId) const = 0;
    virtual void MarkMissionAsSeen(const MissionId& missionId) = 0;
    virtual void MarkMissionsAsSeen(const std::vector<MissionId>& missionIds) = 0;
};

} // namespace Duskmere
