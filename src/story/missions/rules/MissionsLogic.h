#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "story/missions/IMissionsService.h"
#include "story/missions/catalogue/MissionsData.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

class IMissionsUserDataService;
class IRewardService;
class ISeenMissionsService;
class ISimActionService;
class IUserDataSerializationService;

/// The rules of progress through one type of story. A finished action completes its mission, chapter and volume in
/// turn, each with its rewards and its event. It holds no progress itself.
class MissionsLogic : public Object, IEventListener<SimActionDoneEvent> {
public:
    // The sources that rewards are granted under.
    static constexpr char MissionCompleted[] = "MissionCompleted";
    static constexpr char MissionChapterCompleted[] = "MissionChapterCompleted";
    static constexpr char MissionVolumeCompleted[] = "MissionVolumeCompleted";

    struct Collaborators {
        Handle<IEventBus> EventBus;
        Handle<IRewardService> RewardService;
        std::shared_ptr<const MissionsData> Data;
        Handle<IMissionsUserDataService> UserData;
        Handle<ISimActionService> SimActionService;
        Handle<ISeenMissionsService> SeenMissionsService;
        Handle<IUserDataSerializationService> SerializationService;
    };

    using Missions = std::vector<Handle<const MissionData>>;
    using Actions = std::vector<Handle<const SimActionData>>;

    virtual std::vector<MissionId> GetUnlockedMissions() const = 0;
    virtual bool HasMissionsLeft() const = 0;

    /// Records the action and all that it completes, but does not save.
    void MarkMissionsActionAsCompleted(const MissionId& missionId, const SimActionId& actionId);
    bool IsUniqueActionCompleted(const SimActionId& actionId) const;

    Handle<const StoryVolumeData> GetActiveVolume() const;
    Handle<const ChapterData> GetActiveChapter() const;
    Handle<const MissionData> GetActiveMissionFromChapter(const ChapterData& chapter) const;
    MissionProgression GetMissionProgression(const MissionId& missionId) const;
    int GetCompletedMissionsInChapterCount(const ChapterData& chapter) const;

    Missions GetAvailableMissions(const SimActionPredicate& validation) const;
    Missions GetAvailableMissionsInLocation(const LocationId& locationId) const;
    Missions GetAvailableMissionsWithStatReward(const StatType& statType) const;
    Missions GetAvailableMissionsFromVolume(const StoryVolumeId& volumeId) const;
    Actions GetAvailableActionsWithReward(const RewardType& rewardType, const StringId& reward) const;

    bool AnyMissionNotSeen() const;
    void MarkUnlockedMissionsAsSeen();

    void Dispose() { _listening.Reset(); }

protected:
    /// It heeds the finished actions of that origin only.
    MissionsLogic(Collaborators collaborators, SimActionData::SimActionOrigin origin);

    const StoryData& Story() const { return *_storiesData; }
    /// Those that are available and whose active step is visible.
    std::vector<MissionId> UnlockedAmong(const Missions& missions) const;

private:
    Task<> OnEvent(SimActionDoneEvent event) override;

    void MarkPlayedMissionAsSeen(const MissionId& missionId);
    void CompleteMission(const Handle<const MissionData>& mission, const SimActionId& lastActionId);
    void CompleteChapterIfDone(const StoryVolumeData& volume, const ChapterData& chapter);
    void CompleteVolumeIfDone(const StoryVolumeData& volume);

    bool IsOpen(const MissionData& mission) const;
    Missions OpenMissions() const;
    Actions OfferedActions(const MissionData& mission) const;

    Handle<IEventBus> _eventBus;
    Handle<IRewardService> _rewardService;
    Handle<IMissionsUserDataService> _userData;
    Handle<ISeenMissionsService> _seenMissionsService;
    Handle<IUserDataSerializationService> _serializationService;
    std::shared_ptr<const MissionsData> _data;
    Handle<ISimActionService> _simActionService;
    Handle<const StoryData> _storiesData;
    SimActionData::SimActionOrigin _origin;
    Subscription _listening;
};

} // namespace Duskmere
