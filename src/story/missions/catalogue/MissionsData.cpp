/*
 * Enters a loaded story in the shared index and finds volumes and chapters within the one story
 * that `GetStory` picks.
 */
#include "story/missions/catalogue/MissionsData.h"

namespace Duskmere {

void MissionsData::AddStory(const StoryType& storyType, const std::shared_ptr<const StoryData>& storyData) {
    // Goes first, so a story type that is already indexed throws before any mission is entered.
    _index->AddStory(storyType, storyData);
    for (const auto& mission : storyData->GetMissions()) {
        _index->AddStoryToAllMissionsData(mission);
    }
}

Handle<const StoryVolumeData> MissionsData::GetVolumeData(const StoryVolumeId& volumeId) const {
    // Throws when the story was never added; null means only that the volume is absent.
    const auto story = GetStory();
    return story->HasVolumeData(volumeId) ? story->GetVolumeData(volumeId) : nullptr;
}

Handle<const ChapterData> MissionsData::GetChapterData(const ChapterId& chapterId) const {
    for (const auto& volume : GetStory()->GetVolumes()) {
        if (volume->HasChapter(chapterId)) {
            return volume->GetChapter(chapterId);
        }
    }
    return nullptr;
}

} // namespace Duskmere
