#pragma once

#include "story/missions/progress/MissionProgression.h"

namespace Duskmere {

/// The player's saved progress through the stories of every type.
class IMissionsUserDataService {
public:
    virtual ~IMissionsUserDataService() = default;

    /// Has the empty name until a mission's action is completed.
    virtual SimActionId LatestCompletedAction() const = 0;
    virtual void SetLatestCompletedAction(SimActionId actionId) = 0;

    virtual bool IsVolumeCompleted(const StringId& volumeId) const = 0;
    virtual bool IsChapterCompleted(const ChapterId& chapterId) const = 0;
    virtual bool IsMissionCompleted(const MissionId& missionId) const = 0;
    virtual void MarkVolumeAsCompleted(const StringId& volumeId) = 0;
    virtual void MarkChapterAsCompleted(const ChapterId& chapterId) = 0;
    /// Also drops the mission's record.
    virtual void MarkMissionAsCompleted(const MissionId& missionId) = 0;

    /// Throws `KeyNotFoundError` unless the mission is started and not yet completed.
    virtual MissionProgression GetMissionProgression(const MissionId& missionId) const = 0;
    virtual bool HasMissionProgression(const MissionId& missionId) const = 0;
    virtual void MarkMissionsActionAsCompleted(const MissionId& missionId, const SimActionId& actionId) = 0;
    virtual void InitializeMissionProgress(const MissionId& missionId, const std::vector<SimActionId>& actionIds) = 0;
    /// Makes the record of a started mission follow the actions that the mission has now; nothing when not started.
    virtual void FitMissionProgress(const MissionId& missionId, const std::vector<SimActionId>& actionIds) = 0;
};

} // namespace Duskmere
