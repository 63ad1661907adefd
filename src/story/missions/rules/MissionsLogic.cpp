/*
 * Turns finished actions into story progress and works out which missions and actions are open to
 * the player. `OnEvent` takes an action of its own origin and records it; completion then climbs
 * from mission to chapter to volume, and each stage records itself, grants its rewards and
 * dispatches its event before the next is tried. Most queries rest on two filters: `OpenMissions`
 * drops missions that are completed or unavailable, and `OfferedActions` drops the completed or
 * hidden actions of the active step. Progress is read from and written to the user data service,
 * so listeners see what was recorded before their event.
 */
#include "story/missions/rules/MissionsLogic.h"

#include "characters/rewards/IRewardService.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "platform/core/Log.h"
#include "story/missions/MissionEvents.h"
#include "story/missions/progress/ISeenMissionsService.h"
#include "story/missions/progress/MissionProgressionUtils.h"

namespace Duskmere {
namespace {

/// Empty when none passes the test.
template <class Record, class Test>
Handle<Record> FirstThat(const std::vector<Handle<Record>>& records, Test test) {
    // Each record is passed to the test by reference, so the list must hold no null handles.
    const auto found = std::ranges::find_if(records, [&](const Handle<Record>& record) { return test(*record); });
    return found == records.end() ? nullptr : *found;
}

bool DisplaysReward(const SimActionData& action, const RewardType& type, const std::string& name) {
    // One and the same reward has to match in both type and name.
    const auto isWanted = [&](const RewardData& reward) { return reward.Type == type && reward.Name == name; };
    return std::ranges::any_of(action.RewardsToDisplay(), [&](const RewardGroupToDisplay& group) {
        return std::ranges::any_of(group.Rewards, isWanted);
    });
}

} // namespace

MissionsLogic::MissionsLogic(Collaborators collaborators, SimActionData::SimActionOrigin origin)
    : _eventBus(collaborators.EventBus), _rewardService(collaborators.RewardService), _userData(collaborators.UserData),
      _seenMissionsService(collaborators.SeenMissionsService),
      _serializationService(collaborators.SerializationService), _data(collaborators.Data),
      _simActionService(collaborators.SimActionService), _storiesData(_data->GetStory()), _origin(origin),
      _listening(_eventBus->Subscribe<SimActionDoneEvent>(this)) {
    // The saved progress was read before the stories, which may have gained or lost actions since it was saved.
    for (const auto& mission : _storiesData->GetMissions()) {
        // `IsActionCompleted` throws for an action that the record lacks, so without this an
        // action added to a started mission would break the queries on it.
        _userData->FitMissionProgress(mission->MissionId, mission->GetUniqueActionId());
    }
}

Task<> MissionsLogic::OnEvent(SimActionDoneEvent event) {
    const SimActionId actionId = event.SimActionData->ActionId;
    // The origin test leaves actions of the other story types to their own logic, and the second
    // test drops actions that belong to no mission.
    if (event.SimActionData->Origin == _origin && _data->IsSimActionFromMission(actionId)) {
        const MissionId missionId = _data->GetMissionIdFromSimAction(actionId);
        // Recorded first so that the forced save below contains it. If the record already has this
        // action as completed, this throws and none of the steps below run.
        MarkMissionsActionAsCompleted(missionId, actionId);
        // This save still carries the previous latest action; the new one goes with the next.
        _serializationService->ForceSerialization();
        _userData->SetLatestCompletedAction(actionId);
        MarkPlayedMissionAsSeen(missionId);
    }
    return {};
}

// A mission that she has played a part of is no longer news, whether or not she opened its tab. The note is written to
// the device at once, so a full disk costs only the note, never the progress above.
void MissionsLogic::MarkPlayedMissionAsSeen(const MissionId& missionId) {
    LogFailures([&] { _seenMissionsService->MarkMissionAsSeen(missionId); });
    // Sent even if the write failed, since the mission is added to the set in memory before the
    // set is stored.
    _eventBus->DispatchSync(SeenMissionsUpdatedEvent{});
}

void MissionsLogic::MarkMissionsActionAsCompleted(const MissionId& missionId, const SimActionId& actionId) {
    const auto mission = _data->GetMissionData(missionId);
    // The first completed action of a mission creates its record, which must exist before an
    // action can be marked in it.
    if (!_userData->HasMissionProgression(missionId)) {
        _userData->InitializeMissionProgress(missionId, mission->GetUniqueActionId());
    }
    _userData->MarkMissionsActionAsCompleted(missionId, actionId);
    // A copy taken before the event goes out, so nothing that listeners do can alter the decision
    // below. While they handle this event, a mission whose last action this was is not yet marked
    // as completed.
    const MissionProgression progression = _userData->GetMissionProgression(missionId);
    _eventBus->DispatchSync(UniqueActionCompletedEvent{.MissionId = missionId, .ActionId = actionId});
    if (progression.CanCompleteMission()) {
        CompleteMission(mission, actionId);
    }
}

void MissionsLogic::CompleteMission(const Handle<const MissionData>& mission, const SimActionId& lastActionId) {
    // Comes before the rewards and events, so that listeners find the mission completed and the
    // chapter's count below includes it.
    _userData->MarkMissionAsCompleted(mission->MissionId);
    const auto given = _rewardService->RewardUser(mission->Rewards, MissionCompleted, mission->MissionId);
    _eventBus->DispatchSync(RewardsGivenEvent{.SourceId = mission->MissionId, .GivenRewards = given});
    _eventBus->DispatchSync(
        MissionDoneEvent{.MissionData = mission, .SimActionData = _simActionService->GetActionData(lastActionId)});

    // The chapter is looked at only after the mission's own events, so listeners hear of the
    // mission first and of the chapter and volume afterwards.
    const auto volume = _storiesData->GetVolumeData(mission->VolumeId);
    CompleteChapterIfDone(*volume, *volume->GetChapter(mission->ChapterId));
}

void MissionsLogic::CompleteChapterIfDone(const StoryVolumeData& volume, const ChapterData& chapter) {
    // With three missions of which two are completed, 2 < 3 returns early; once the third is
    // marked, 3 < 3 is false and the chapter completes.
    if (GetCompletedMissionsInChapterCount(chapter) < std::ssize(chapter.GetMissionIds())) {
        return;
    }
    // Must precede `CompleteVolumeIfDone`, which looks for this chapter among the completed ones.
    _userData->MarkChapterAsCompleted(chapter.ChapterId);
    _rewardService->RewardUser(chapter.Rewards, MissionChapterCompleted, chapter.ChapterId);
    _eventBus->DispatchSync(ChapterCompletedEvent{.ChapterId = chapter.ChapterId});
    CompleteVolumeIfDone(volume);
}

void MissionsLogic::CompleteVolumeIfDone(const StoryVolumeData& volume) {
    if (!std::ranges::all_of(volume.GetChapterIds(),
                             [&](const ChapterId& id) { return _userData->IsChapterCompleted(id); })) {
        return;
    }
    _userData->MarkVolumeAsCompleted(volume.StoryVolumeId);
    _rewardService->RewardUser(volume.Rewards, MissionVolumeCompleted, volume.StoryVolumeId);
    _eventBus->DispatchSync(VolumeCompletedEvent{.StoryVolumeId = volume.StoryVolumeId});
}

bool MissionsLogic::IsUniqueActionCompleted(const SimActionId& actionId) const {
    if (!_data->IsSimActionFromMission(actionId)) {
        Log::Error(fmt::format("{} isn't a uniqueAction", actionId));
        return false;
    }
    const MissionId missionId = _data->GetMissionIdFromSimAction(actionId);
    // The completed mission is tested first because its record is gone by then:
    // `GetMissionProgression` would build a fresh one and report the action as not completed.
    return _userData->IsMissionCompleted(missionId) || GetMissionProgression(missionId).IsActionCompleted(actionId);
}

// Null once every volume is recorded as completed.
Handle<const StoryVolumeData> MissionsLogic::GetActiveVolume() const {
    return FirstThat(_storiesData->GetVolumesOrderedByNumber(), [&](const StoryVolumeData& volume) {
        return !_userData->IsVolumeCompleted(volume.StoryVolumeId);
    });
}

Handle<const ChapterData> MissionsLogic::GetActiveChapter() const {
    const auto volume = GetActiveVolume();
    if (!volume) {
        return nullptr;
    }
    // Null here as well if each chapter of the active volume is recorded as completed, so a null
    // result doesn't prove that no volume is left.
    return FirstThat(volume->GetChaptersOrderedByNumber(),
                     [&](const ChapterData& chapter) { return !_userData->IsChapterCompleted(chapter.ChapterId); });
}

// An unavailable mission is passed over, so a later one in the chapter can be the active one. The
// visibility of its actions is not considered.
Handle<const MissionData> MissionsLogic::GetActiveMissionFromChapter(const ChapterData& chapter) const {
    return FirstThat(chapter.GetMissions(), [&](const MissionData& mission) {
        return !_userData->IsMissionCompleted(mission.MissionId) && mission.IsAvailable();
    });
}

MissionProgression MissionsLogic::GetMissionProgression(const MissionId& missionId) const {
    return MissionProgressionUtils::GetMissionProgression(*_userData, *_data->GetMissionData(missionId));
}

int MissionsLogic::GetCompletedMissionsInChapterCount(const ChapterData& chapter) const {
    return static_cast<int>(std::ranges::count_if(
        chapter.GetMissionIds(), [&](const MissionId& id) { return _userData->IsMissionCompleted(id); }));
}

// A completed chapter or volume closes all its missions, even one that is not itself recorded as
// completed, such as a mission added to the chapter afterwards.
bool MissionsLogic::IsOpen(const MissionData& mission) const {
    return !_userData->IsVolumeCompleted(mission.VolumeId) && !_userData->IsChapterCompleted(mission.ChapterId) &&
           !_userData->IsMissionCompleted(mission.MissionId) && mission.IsAvailable();
}

MissionsLogic::Missions MissionsLogic::OpenMissions() const {
    // A copy of the list, so the erasing leaves the story data as it is.
    Missions missions = _storiesData->GetMissions();
    std::erase_if(missions, [&](const auto& mission) { return !IsOpen(*mission); });
    return missions;
}

/// The actions of the active step that are visible and not completed.
MissionsLogic::Actions MissionsLogic::OfferedActions(const MissionData& mission) const {
    const MissionProgression progression = MissionProgressionUtils::GetMissionProgression(*_userData, mission);
    Actions actions = MissionProgressionUtils::GetActiveUniqueActionForMission(*_userData, *_simActionService, mission);
    // The active step comes back whole, with its completed actions, so these are removed here. For
    // the step [b, c] with b completed, the result is [c], or empty if c is hidden; later steps
    // are not tried.
    std::erase_if(actions, [&](const auto& action) {
        return progression.IsActionCompleted(action->ActionId) ||
               !action->VisibilityRestrictions.AreAllRestrictionsFulfilled();
    });
    return actions;
}

MissionsLogic::Missions MissionsLogic::GetAvailableMissions(const SimActionPredicate& validation) const {
    Missions missions = OpenMissions();
    std::erase_if(missions, [&](const auto& mission) {
        const Actions offered = OfferedActions(*mission);
        // Only the first offered action is put to the test. If b and c are offered in that order
        // and c alone passes, the mission is left out. The test for empty must come first, as
        // `front()` needs an element.
        return offered.empty() || !validation(*offered.front());
    });
    return missions;
}

MissionsLogic::Missions MissionsLogic::GetAvailableMissionsInLocation(const LocationId& locationId) const {
    return GetAvailableMissions([&](const SimActionData& action) { return action.LocationId == locationId; });
}

MissionsLogic::Missions MissionsLogic::GetAvailableMissionsWithStatReward(const StatType& statType) const {
    return GetAvailableMissions(
        [&](const SimActionData& action) { return DisplaysReward(action, RewardType::STATS, statType.Name()); });
}

// Looser than `GetAvailableMissions`: a mission whose active step is hidden still counts, as long
// as some step is not completed.
MissionsLogic::Missions MissionsLogic::GetAvailableMissionsFromVolume(const StoryVolumeId& volumeId) const {
    Missions missions = OpenMissions();
    std::erase_if(missions, [&](const auto& mission) {
        return mission->VolumeId != volumeId ||
               MissionProgressionUtils::GetActiveUniqueActionIdsForMission(*_userData, *mission).empty();
    });
    return missions;
}

MissionsLogic::Actions MissionsLogic::GetAvailableActionsWithReward(const RewardType& rewardType,
                                                                    const StringId& reward) const {
    const auto givesReward = [&](const SimActionData& action) {
        return DisplaysReward(action, rewardType, reward.Name());
    };
    Actions actions;
    for (const auto& mission : OpenMissions()) {
        // Any offered action may match here, not just the first, but each mission adds one action
        // at most.
        if (const auto action = FirstThat(OfferedActions(*mission), givesReward)) {
            actions.push_back(action);
        }
    }
    return actions;
}

std::vector<MissionId> MissionsLogic::UnlockedAmong(const Missions& missions) const {
    std::vector<MissionId> unlocked;
    for (const auto& mission : missions) {
        // Every action of the active step has to be visible, even those already completed. For the
        // step [b, c] with c hidden, `OfferedActions` can still give b, yet the mission is not
        // unlocked here.
        if (mission->IsAvailable() &&
            MissionProgressionUtils::AllRestrictionsFulfilledForMission(*_userData, *_simActionService, *mission)) {
            unlocked.push_back(mission->MissionId);
        }
    }
    return unlocked;
}

bool MissionsLogic::AnyMissionNotSeen() const {
    // False when no missions are left or none are unlocked; the unlocked ones are not worked out
    // in the first case.
    return HasMissionsLeft() && std::ranges::any_of(GetUnlockedMissions(), [&](const MissionId& id) {
               return !_seenMissionsService->IsMissionSeen(id);
           });
}

void MissionsLogic::MarkUnlockedMissionsAsSeen() {
    _seenMissionsService->MarkMissionsAsSeen(GetUnlockedMissions());
    // Dispatched after the marking, so a listener that asks `AnyMissionNotSeen` gets the new
    // answer. It is sent even if nothing was unlocked.
    _eventBus->DispatchSync(SeenMissionsUpdatedEvent{});
}

} // namespace Duskmere
