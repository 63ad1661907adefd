/*
 * Builds the data that the reward list screen opens with. The factories for actions, missions and
 * chapters all go through CreateSimple, and the last two then add the id by which the view model
 * finds the story progress and chooses its steps. Rewards are passed apart from the catalogue
 * data, so a claim can list what was really granted.
 */
#include "characters/rewards/views/FullRewardListScreenModelData.h"

#include "story/missions/catalogue/StoryData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

// Leaves the ids empty and the chapter number at 0, which gives a screen without story progress.
FullRewardListScreenModelData::Ptr
FullRewardListScreenModelData::CreateSimple(std::string title, std::string completedTitle, std::string hintTitle,
                                            std::string hint, std::vector<RewardData> rewards, bool claimingReward) {
    auto data = std::make_shared<FullRewardListScreenModelData>();
    data->Title = std::move(title);
    data->CompletedTitle = std::move(completedTitle);
    data->HintTitle = std::move(hintTitle);
    data->Hint = std::move(hint);
    data->Rewards = std::move(rewards);
    data->ClaimingReward = claimingReward;
    return data;
}

FullRewardListScreenModelData::Ptr FullRewardListScreenModelData::CreateWithActionData(const SimActionData& actionData,
                                                                                       std::string hint,
                                                                                       std::vector<RewardData> rewards,
                                                                                       bool claimingReward) {
    // The story type GRINDING is what counts as repeatable here.
    const bool isRepeatable = actionData.ActionId.StoryType() == StoryType::GRINDING;
    return CreateSimple(isRepeatable ? actionData.Name : actionData.Description, "Task completed!", "", std::move(hint),
                        std::move(rewards), claimingReward);
}

FullRewardListScreenModelData::Ptr
FullRewardListScreenModelData::CreateWithMissionData(const MissionData& missionData,
                                                     std::vector<RewardData> missionRewards, bool claimingReward) {
    Ptr data =
        CreateSimple(missionData.Name, "Objective completed!", "", "", std::move(missionRewards), claimingReward);
    // The chapter id stays empty, so a claimed mission skips the announcement and shows its
    // rewards at once.
    data->MissionId = missionData.MissionId;
    return data;
}

FullRewardListScreenModelData::Ptr
FullRewardListScreenModelData::CreateWithChapterData(const ChapterData& chapterData,
                                                     std::vector<RewardData> missionRewards, bool claimingReward) {
    Ptr data = CreateSimple(chapterData.Name, "Chapter completed!", "", "", std::move(missionRewards), claimingReward);
    // With this id set, a claim starts at the chapter announcement, and the press that closes the
    // rewards leads to the active chapter.
    data->ChapterId = chapterData.ChapterId;
    data->ChapterNumber = chapterData.Number;
    return data;
}

} // namespace Duskmere
