/*
 * Loads one type of story when the login event arrives and then answers questions about its
 * missions. The constructor subscribes, and the event handler has the subclass build first the
 * catalogue and then the logic on top of it. After that a query goes to the catalogue through
 * Data(), to the rules through Logic(), or to the player's records in the user-data and
 * seen-missions services. The first two ways throw until the logic exists; the third does not make
 * that check.
 */
#include "story/missions/BaseMissionsService.h"

#include "story/missions/progress/ISeenMissionsService.h"
#include "story/missions/progress/MissionProgressionUtils.h"

namespace Duskmere {

// Only the event bus is used during construction; the other lazy services are just stored. The
// subscription goes through the member _eventBus, because the parameter of nearly the same name
// has already been moved from.
BaseMissionsService::BaseMissionsService(Lazy<IEventBus> eventBus, Lazy<IRewardService> rewardService,
                                         Lazy<IRestrictionFactory> restrictionFactory,
                                         Lazy<ISimActionService> simActionService,
                                         Lazy<IMissionsDataService> missionsDataService,
                                         Handle<IMissionsUserDataService> serviceUserData,
                                         Handle<ISeenMissionsService> seenMissionService,
                                         Lazy<IUserDataSerializationService> userDataSerializationService)
    : _eventBus(std::move(eventBus)), _rewardService(std::move(rewardService)),
      _restrictionFactory(std::move(restrictionFactory)), _simActionService(std::move(simActionService)),
      _missionsDataService(std::move(missionsDataService)), _serviceUserData(std::move(serviceUserData)),
      _seenMissionService(std::move(seenMissionService)),
      _userDataSerializationService(std::move(userDataSerializationService)),
      _login(_eventBus->Subscribe<LoginDataEvent>(this)) {}

Task<> BaseMissionsService::OnEvent(LoginDataEvent event) {
    // Dropping the subscription first makes this a single load: a later login event does not
    // rebuild the catalogue or the logic.
    _login.Reset();
    // The catalogue has to be in place before CreateLogic, which receives it among the
    // collaborators. If loading throws, _logic stays empty and the guarded queries go on throwing.
    _data = LoadData(*_restrictionFactory, *_simActionService, _missionsDataService.Get(), event);
    _logic = CreateLogic({.EventBus = _eventBus.Get(),
                          .RewardService = _rewardService.Get(),
                          .Data = _data,
                          .UserData = _serviceUserData,
                          .SimActionService = _simActionService.Get(),
                          .SeenMissionsService = _seenMissionService,
                          .SerializationService = _userDataSerializationService.Get()});
    return {};
}

void BaseMissionsService::Dispose() {
    _login.Reset();
    // Disposal can come before any login, when there is no logic to dispose of yet.
    if (_logic) {
        _logic->Dispose();
    }
}

MissionsLogic& BaseMissionsService::Logic() const {
    RequireLogin();
    return *_logic;
}

const MissionsData& BaseMissionsService::Data() const {
    // The check looks at _logic, not at _data. That is enough because OnEvent fills _data first,
    // so an existing logic implies a loaded catalogue.
    RequireLogin();
    return *_data;
}

void BaseMissionsService::RequireLogin() const {
    if (!_logic) {
        // StoryType() comes from the subclass, so the message tells which story was asked too
        // early.
        throw InvalidOperationError(fmt::format("The {} story has not been loaded", StoryType()));
    }
}

SimActionId BaseMissionsService::LatestCompletedAction() const {
    // Read straight from the player's records, so no login check applies here.
    return _serviceUserData->LatestCompletedAction();
}

bool BaseMissionsService::IsMissionCompleted(const MissionId& missionId) const {
    return _serviceUserData->IsMissionCompleted(missionId);
}

Handle<const StoryVolumeData> BaseMissionsService::GetVolumeData(const StoryVolumeId& volumeId) const {
    return Data().GetVolumeData(volumeId);
}

Handle<const ChapterData> BaseMissionsService::GetChapterData(const ChapterId& chapterId) const {
    return Data().GetChapterData(chapterId);
}

Handle<const MissionData> BaseMissionsService::GetMissionData(const MissionId& missionId) const {
    return Data().GetMissionData(missionId);
}

Handle<const MissionData> BaseMissionsService::GetMissionData(const SimActionId& uniqueActionId) const {
    // The catalogue finds the mission through one of its actions; the other overload takes the
    // mission's own id.
    return Data().GetMissionDataFromSimAction(uniqueActionId);
}

Handle<const MissionData> BaseMissionsService::GetActiveMissionData(const ChapterData& chapter) const {
    return Logic().GetActiveMissionFromChapter(chapter);
}

MissionProgression BaseMissionsService::GetMissionProgression(const MissionId& missionId) const {
    return Logic().GetMissionProgression(missionId);
}

Handle<const StoryVolumeData> BaseMissionsService::GetActiveVolume() const {
    return Logic().GetActiveVolume();
}

Handle<const ChapterData> BaseMissionsService::GetActiveChapter() const {
    return Logic().GetActiveChapter();
}

bool BaseMissionsService::HasMissionProgression(const MissionId& missionId) const {
    return _serviceUserData->HasMissionProgression(missionId);
}

int BaseMissionsService::GetCompletedMissionsInChapterCount(const ChapterData& chapter) const {
    return Logic().GetCompletedMissionsInChapterCount(chapter);
}

MissionsLogic::Missions BaseMissionsService::GetAvailableMissionsInLocation(const LocationId& locationId) const {
    return Logic().GetAvailableMissionsInLocation(locationId);
}

MissionsLogic::Missions BaseMissionsService::GetAvailableMissionsFromVolume(const StoryVolumeId& volumeId) const {
    return Logic().GetAvailableMissionsFromVolume(volumeId);
}

MissionsLogic::Missions BaseMissionsService::GetAvailableMissionsWithStatReward(const StatType& statType) const {
    return Logic().GetAvailableMissionsWithStatReward(statType);
}

MissionsLogic::Actions BaseMissionsService::GetAvailableActionsWithReward(const RewardType& rewardType,
                                                                          const StringId& reward) const {
    return Logic().GetAvailableActionsWithReward(rewardType, reward);
}

MissionsLogic::Actions BaseMissionsService::GetActiveUniqueActionsForMission(const MissionData& mission) const {
    // The helper works on the records and the sim-action service alone. It passes by Logic() and
    // so by its login check, although the mission argument normally comes from a loaded catalogue.
    return MissionProgressionUtils::GetActiveUniqueActionForMission(*_serviceUserData, *_simActionService, mission);
}

std::vector<MissionId> BaseMissionsService::GetUnlockedMissions() const {
    return Logic().GetUnlockedMissions();
}

bool BaseMissionsService::AllRestrictionsFulfilledForMission(const MissionData& mission) const {
    return MissionProgressionUtils::AllRestrictionsFulfilledForMission(*_serviceUserData, *_simActionService, mission);
}

bool BaseMissionsService::IsUniqueActionCompleted(const SimActionId& actionId) const {
    return Logic().IsUniqueActionCompleted(actionId);
}

bool BaseMissionsService::AnyMissionNotSeen() const {
    return Logic().AnyMissionNotSeen();
}

bool BaseMissionsService::IsMissionSeen(const MissionId& missionId) const {
    // Reading goes directly to the service, while MarkAllMissionsAsSeen goes through the logic.
    // Both concern the same service, since OnEvent hands this handle to the logic.
    return _seenMissionService->IsMissionSeen(missionId);
}

void BaseMissionsService::MarkAllMissionsAsSeen() {
    // The logic is needed here because it determines which missions are unlocked; the
    // seen-missions service is only one of its collaborators.
    Logic().MarkUnlockedMissionsAsSeen();
}

bool BaseMissionsService::IsSimActionFromMission(const SimActionId& actionId) const {
    // This is a question of the catalogue only, so the player's progress does not affect the
    // answer.
    return Data().IsSimActionFromMission(actionId);
}

bool BaseMissionsService::HasMissionsLeft() const {
    return Logic().HasMissionsLeft();
}

MissionsLogic::Missions BaseMissionsService::GetAvailableMissions(const SimActionPredicate& validation) const {
    return Logic().GetAvailableMissions(validation);
}

} // namespace Duskmere
