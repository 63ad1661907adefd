#pragma once

#include "story/missions/catalogue/StoryData.h"

namespace Duskmere {

/// The index of all stories, their missions and the actions that those own. A name stands for one mission or action
/// across all story types. Asking for what it does not hold throws `KeyNotFoundError`, and adding anything twice
/// `ArgumentError`.
class IMissionsDataService {
public:
    virtual ~IMissionsDataService() = default;

    virtual std::vector<Handle<const MissionData>> GetAllMissions(const StoryType& storyType) const = 0;
    virtual void AddStory(const StoryType& storyType, std::shared_ptr<const StoryData> storyData) = 0;
    virtual Handle<const StoryData> GetStory(const StoryType& storyType) const = 0;
    virtual Handle<const MissionData> GetMissionData(const MissionId& missionId) const = 0;
    virtual bool IsSimActionFromMission(const SimActionId& actionId) const = 0;
    virtual MissionId GetMissionIdFromSimAction(const SimActionId& actionId) const = 0;
    virtual Handle<const MissionData> GetMissionDataFromSimAction(const SimActionId& actionId) const = 0;
    virtual void AddStoryToAllMissionsData(Handle<const MissionData> missionData) = 0;
};

} // namespace Duskmere
