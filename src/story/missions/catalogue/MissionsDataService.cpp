/*
 * Answers lookups from three maps: stories by type, missions by id, and mission ids by action.
 * `AddStory` fills the first and `AddStoryToAllMissionsData` the other two, so a story is fully
 * indexed only after both have run.
 */
#include "story/missions/catalogue/MissionsDataService.h"

namespace Duskmere {

std::vector<Handle<const MissionData>> MissionsDataService::GetAllMissions(const StoryType& storyType) const {
    auto missions = _allMissionsData.Values();
    // Filters a local list, so the index itself keeps the other types. A type without missions
    // gives an empty list, not an error.
    std::erase_if(missions, [&](const auto& mission) { return mission->StoryType != storyType; });
    return missions;
}

void MissionsDataService::AddStory(const StoryType& storyType, std::shared_ptr<const StoryData> storyData) {
    _stories.Add(storyType, std::move(storyData));
}

Handle<const StoryData> MissionsDataService::GetStory(const StoryType& storyType) const {
    return _stories.At(storyType);
}

Handle<const MissionData> MissionsDataService::GetMissionData(const MissionId& missionId) const {
    return _allMissionsData.At(missionId);
}

bool MissionsDataService::IsSimActionFromMission(const SimActionId& actionId) const {
    return _simActionsFromMissions.Contains(actionId);
}

MissionId MissionsDataService::GetMissionIdFromSimAction(const SimActionId& actionId) const {
    return _simActionsFromMissions.At(actionId);
}

Handle<const MissionData> MissionsDataService::GetMissionDataFromSimAction(const SimActionId& actionId) const {
    return GetMissionData(GetMissionIdFromSimAction(actionId));
}

void MissionsDataService::AddStoryToAllMissionsData(Handle<const MissionData> missionData) {
    _allMissionsData.Add(missionData->MissionId, missionData);
    // An action leads back to one mission, so an action listed twice makes `Add` throw.
    for (const SimActionId& actionId : missionData->GetUniqueActionId()) {
        _simActionsFromMissions.Add(actionId, missionData->MissionId);
    }
}

// Afterwards the lookups by key throw, while `IsSimActionFromMission` answers false.
void MissionsDataService::Dispose() {
    _stories.Clear();
    _simActionsFromMissions.Clear();
    _allMissionsData.Clear();
}

} // namespace Duskmere
