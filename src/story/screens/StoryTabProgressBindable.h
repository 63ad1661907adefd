#pragma once

#include "databinding/Bindables.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/StoryIds.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class ChapterData;
class IMissionsService;
class MainRewardIconBindable;
class MissionData;
class StoryVolumeData;

/// The header that says how far the player has come in a chapter, and what finishing it pays.
class StoryTabProgressBindable final : public BindableObject {
public:
    /// 0 for a contact's story.
    Property<int> BookNumber{this, "BookNumber"};
    Property<std::string> ProgressInfo{this, "ProgressInfo"};
    Property<float> ProgressAmount{this, "ProgressAmount"};
    Property<bool> MainStory{this, "MainStory"};
    /// Whose story it is; empty for the main story.
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<std::shared_ptr<MainRewardIconBindable>> MainReward{this, "MainReward"};
    int ChapterNumber = 0;

    static void Describe(TypeBuilder<StoryTabProgressBindable>& type);

    static std::shared_ptr<StoryTabProgressBindable> CreateFromMission(const MissionId& missionId,
                                                                       const IMissionsService& missionsService);
    static std::shared_ptr<StoryTabProgressBindable> CreateFromChapter(const ChapterId& chapterId,
                                                                       const IMissionsService& missionsService);
    /// Throws when none of the contact's missions is available.
    static std::shared_ptr<StoryTabProgressBindable> CreateFromCharacter(const StoryVolumeId& volumeId,
                                                                         const IMissionsService& missionsService);

    /// Players count from 1, also in a volume whose chapters are numbered from 0.
    static int GetChapterNumber(const ChapterData& chapter, const StoryVolumeData& volume);
    static std::string GetChapterProgressInfo(int chapterNumber, int totalChapters, const std::string& chapterName);
    static float GetChapterProgressAmount(int missionNumber, int totalMissions);

private:
    void RefreshBookAndChapterLabels(const StoryVolumeData& volume, const ChapterData& chapter,
                                     const MissionData& mission, const IMissionsService& missionsService);
};

} // namespace Duskmere
