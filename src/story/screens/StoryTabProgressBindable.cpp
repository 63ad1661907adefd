/*
 * Builds the header that shows a chapter's progress and reward. Three factories start from a
 * mission, a chapter or a story volume, and each settles on one mission, whose chapter and story
 * type the header then shows. `CreateFromChapter` picks the chapter's first mission and delegates
 * to `CreateFromMission`, while `CreateFromCharacter` picks the first available mission of the
 * volume. The shared `RefreshBookAndChapterLabels` fills in everything but `BookNumber`.
 */
#include "story/screens/StoryTabProgressBindable.h"

#include "characters/rewards/views/MainRewardIconBindable.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/IMissionsService.h"
#include "story/screens/ProgressText.h"

namespace Duskmere {

void StoryTabProgressBindable::Describe(TypeBuilder<StoryTabProgressBindable>& type) {
    using Self = StoryTabProgressBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::BookNumber, &Self::ProgressInfo, &Self::ProgressAmount, &Self::MainStory, &Self::CharacterId,
                    &Self::MainReward, &Self::ChapterNumber>();
}

std::shared_ptr<StoryTabProgressBindable>
StoryTabProgressBindable::CreateFromMission(const MissionId& missionId, const IMissionsService& missionsService) {
    const auto mission = missionsService.GetMissionData(missionId);
    const auto chapter = missionsService.GetChapterData(mission->ChapterId);
    const auto volume = missionsService.GetVolumeData(mission->VolumeId);
    const auto header = std::make_shared<StoryTabProgressBindable>();
    header->RefreshBookAndChapterLabels(*volume, *chapter, *mission, missionsService);
    // Set here and not in the shared refresh, so `CreateFromCharacter` leaves `BookNumber` at its
    // default.
    header->BookNumber = volume->Number;
    return header;
}

std::shared_ptr<StoryTabProgressBindable>
StoryTabProgressBindable::CreateFromChapter(const ChapterId& chapterId, const IMissionsService& missionsService) {
    const auto missionIds = missionsService.GetChapterData(chapterId)->GetMissionIds();
    // Taking `front()` of an empty list would be undefined behaviour, so a chapter without
    // missions ends in an exception instead.
    if (missionIds.empty()) {
        throw InvalidOperationError(Format("Chapter {0} has no mission", chapterId.Name()));
    }
    return CreateFromMission(missionIds.front(), missionsService);
}

std::shared_ptr<StoryTabProgressBindable>
StoryTabProgressBindable::CreateFromCharacter(const StoryVolumeId& volumeId, const IMissionsService& missionsService) {
    const auto missions = missionsService.GetAvailableMissionsFromVolume(volumeId);
    if (missions.empty()) {
        throw InvalidOperationError(Format("Could not find contact story progress for {0}", volumeId.Name()));
    }
    // The chapter shown is that of the first available mission, in the service's order.
    const MissionData& mission = *missions.front();
    const auto header = std::make_shared<StoryTabProgressBindable>();
    header->RefreshBookAndChapterLabels(*missionsService.GetVolumeData(volumeId),
                                        *missionsService.GetChapterData(mission.ChapterId), mission, missionsService);
    return header;
}

int StoryTabProgressBindable::GetChapterNumber(const ChapterData& chapter, const StoryVolumeData& volume) {
    const auto chapters = volume.GetChaptersOrderedByNumber();
    // The list is ordered, so its front holds the lowest number. If that is 0, the result moves up
    // by one: chapters 0, 1 and 2 show as 1, 2 and 3. A volume that starts at 1 keeps its numbers,
    // as does one with no chapters.
    const bool countsFromZero = !chapters.empty() && chapters.front()->Number == 0;
    return countsFromZero ? chapter.Number + 1 : chapter.Number;
}

std::string StoryTabProgressBindable::GetChapterProgressInfo(int chapterNumber, int totalChapters,
                                                             const std::string& chapterName) {
    const std::string fraction = ProgressText::Fraction(chapterNumber, totalChapters);
    // Only the fraction is coloured: 2, 5 and Dawn give CHAPTER 2/5 "Dawn".
    return Format("CHAPTER {0} \"{1}\"", ProgressText::Colored(fraction), chapterName);
}

float StoryTabProgressBindable::GetChapterProgressAmount(int missionNumber, int totalMissions) {
    // The casts keep the division from truncating, so 2 of 5 gives 0.4 and not 0; a chapter with
    // no missions gives 0 instead of dividing by zero.
    return totalMissions == 0 ? 0 : static_cast<float>(missionNumber) / static_cast<float>(totalMissions);
}

void StoryTabProgressBindable::RefreshBookAndChapterLabels(const StoryVolumeData& volume, const ChapterData& chapter,
                                                           const MissionData& mission,
                                                           const IMissionsService& missionsService) {
    // Must come before `ProgressInfo`, which is built from it.
    ChapterNumber = GetChapterNumber(chapter, volume);
    ProgressInfo = GetChapterProgressInfo(ChapterNumber, volume.GetNumberOfChapters(), chapter.Name);
    ProgressAmount = GetChapterProgressAmount(missionsService.GetCompletedMissionsInChapterCount(chapter),
                                              static_cast<int>(chapter.GetMissionIds().size()));
    MainStory = mission.StoryType == StoryType::MAIN;
    if (!MainStory) {
        // A contact's story is the volume named after that contact.
        CharacterId = Duskmere::CharacterId(mission.VolumeId.Name());
    }
    MainReward = std::make_shared<MainRewardIconBindable>(chapter.Rewards, /*showAmount=*/true);
}

} // namespace Duskmere
