#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "story/missions/catalogue/StoryData.h"
#include "story/missions/progress/MissionProgression.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

using SimActionPredicate = std::function<bool(const SimActionData& action)>;

/// One type of story: its catalogue, the player's progress in it, and what it offers next. Questions about a mission or
/// an action by id answer for every story type. Whatever needs the catalogue throws before the login.
class IMissionsService {
public:
    virtual ~IMissionsService() = default;

    /// Of any story type; it has the empty name until an action is completed.
    virtual SimActionId LatestCompletedAction() const = 0;
    virtual Duskmere::StoryType StoryType() const = 0;
    virtual bool IsMissionCompleted(const MissionId& missionId) const = 0;

    /// Empty when absent.
    virtual Handle<const StoryVolumeData> GetVolumeData(const StoryVolumeId& volumeId) const = 0;
    /// Empty when absent.
    virtual Handle<const ChapterData> GetChapterData(const ChapterId& chapterId) const = 0;
    /// Throws `KeyNotFoundError` when absent.
    virtual Handle<const MissionData> GetMissionData(const MissionId& missionId) const = 0;
    /// Throws `KeyNotFoundError` unless `IsSimActionFromMission`.
    virtual Handle<const MissionData> GetMissionData(const SimActionId& uniqueActionId) const = 0;

    /// The chapter's first mission that is available and not completed; empty when there is none.
    virtual Handle<const MissionData> GetActiveMissionData(const ChapterData& chapter) const = 0;
    /// Nothing is completed in the record of a mission that is not started, nor in that of a finished one.
    virtual MissionProgression GetMissionProgression(const MissionId& missionId) const = 0;
    /// The first by number that is not completed; empty when there is none.
    virtual Handle<const StoryVolumeData> GetActiveVolume() const = 0;
    /// The same among the chapters of the active volume.
    virtual Handle<const ChapterData> GetActiveChapter() const = 0;
    virtual bool HasMissionProgression(const MissionId& missionId) const = 0;
    virtual int GetCompletedMissionsInChapterCount(const ChapterData& chapter) const = 0;

    /// The available, unfinished missions whose next action is visible and is played there.
    virtual std::vector<Handle<const MissionData>>
    GetAvailableMissionsInLocation(const LocationId& locationId) const = 0;
    /// The available, unfinished missions of the volume, visible or not.
    virtual std::vector<Handle<const MissionData>>
    GetAvailableMissionsFromVolume(const StoryVolumeId& volumeId) const = 0;
    virtual std::vector<Handle<const MissionData>>
    GetAvailableMissionsWithStatReward(const StatType& statType) const = 0;
    virtual std::vector<Handle<const SimActionData>> GetAvailableActionsWithReward(const RewardType& rewardType,
                                                                                   const StringId& reward) const = 0;
    /// The actions of the step that the player plays next.
    virtual std::vector<Handle<const SimActionData>>
    GetActiveUniqueActionsForMission(const MissionData& mission) const = 0;

    /// Completed ones too; for the main story, those of the active chapter only.
    virtual std::vector<MissionId> GetUnlockedMissions() const = 0;
    /// Whether every action of the mission's next step is visible.
    virtual bool AllRestrictionsFulfilledForMission(const MissionData& mission) const = 0;
    /// Logs an error, and gives false, for an action of no mission.
    virtual bool IsUniqueActionCompleted(const SimActionId& actionId) const = 0;

    virtual bool AnyMissionNotSeen() const = 0;
    virtual bool IsMissionSeen(const MissionId& missionId) const = 0;
    /// Marks the unlocked ones.
    virtual void MarkAllMissionsAsSeen() = 0;

    virtual bool IsSimActionFromMission(const SimActionId& actionId) const = 0;
    virtual bool HasMissionsLeft() const = 0;
    /// The available, unfinished missions whose next visible action passes the test.
    virtual std::vector<Handle<const MissionData>> GetAvailableMissions(const SimActionPredicate& validation) const = 0;
};

} // namespace Duskmere
