/*
 * Declares the index that all mission services share, as three maps that are filled in two
 * separate calls and emptied together by `Dispose`.
 */
#pragma once

#include "platform/container/Roles.h"
#include "story/missions/catalogue/IMissionsDataService.h"

namespace Duskmere {

/// Owns the catalogues that the story parsers build.
class MissionsDataService final : public Object, public IMissionsDataService, public IDisposable {
public:
    std::vector<Handle<const MissionData>> GetAllMissions(const StoryType& storyType) const override;
    void AddStory(const StoryType& storyType, std::shared_ptr<const StoryData> storyData) override;
    Handle<const StoryData> GetStory(const StoryType& storyType) const override;
    Handle<const MissionData> GetMissionData(const MissionId& missionId) const override;
    bool IsSimActionFromMission(const SimActionId& actionId) const override;
    MissionId GetMissionIdFromSimAction(const SimActionId& actionId) const override;
    Handle<const MissionData> GetMissionDataFromSimAction(const SimActionId& actionId) const override;
    void AddStoryToAllMissionsData(Handle<const MissionData> missionData) override;

    void Dispose() override;

private:
    // Holds one story for each type; replacing one would need a `Clear` first, since `Add` refuses
    // a known key.
    OrderedMap<StoryType, std::shared_ptr<const StoryData>> _stories;
    // Keeps just the id, so getting from an action to its mission takes a second lookup in
    // `_allMissionsData`.
    OrderedMap<SimActionId, MissionId> _simActionsFromMissions;
    // Mixes the missions of all story types, which is why `GetAllMissions` has to filter.
    OrderedMap<MissionId, Handle<const MissionData>> _allMissionsData;
};

} // namespace Duskmere
