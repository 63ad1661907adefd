#pragma once

#include "story/missions/catalogue/IMissionsDataService.h"

namespace Duskmere {

/// How a mission service reaches its own story, and the index that spans them all.
class MissionsData {
public:
    explicit MissionsData(Handle<IMissionsDataService> index) : _index(std::move(index)) {}
    virtual ~MissionsData() = default;

    virtual Handle<const StoryData> GetStory() const = 0;

    /// Enters the story and each of its missions in the index.
    void AddStory(const StoryType& storyType, const std::shared_ptr<const StoryData>& storyData);

    Handle<const MissionData> GetMissionData(const MissionId& missionId) const {
        return _index->GetMissionData(missionId);
    }
    Handle<const MissionData> GetMissionDataFromSimAction(const SimActionId& actionId) const {
        return _index->GetMissionDataFromSimAction(actionId);
    }
    MissionId GetMissionIdFromSimAction(const SimActionId& actionId) const {
        return _index->GetMissionIdFromSimAction(actionId);
    }
    bool IsSimActionFromMission(const SimActionId& actionId) const { return _index->IsSimActionFromMission(actionId); }

    /// Empty when this story has none of that id.
    Handle<const StoryVolumeData> GetVolumeData(const StoryVolumeId& volumeId) const;
    /// From the first volume that holds one of that id; empty when none does.
    Handle<const ChapterData> GetChapterData(const ChapterId& chapterId) const;

protected:
    Handle<IMissionsDataService> _index;
};

class CampaignData final : public MissionsData {
public:
    using MissionsData::MissionsData;

    Handle<const StoryData> GetStory() const override { return _index->GetStory(StoryType::MAIN); }
};

class ContactsMissionsData final : public MissionsData {
public:
    using MissionsData::MissionsData;

    Handle<const StoryData> GetStory() const override { return _index->GetStory(StoryType::COMPANION); }
};

} // namespace Duskmere
