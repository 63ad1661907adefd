#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/rewards/RewardData.h"
#include "ui/screens/IScreenData.h"

namespace Duskmere {

class ChapterData;
class MissionData;
class SimActionData;

/// What "FullRewardListView" is opened with.
struct FullRewardListScreenModelData final : IScreenData {
    using Ptr = std::shared_ptr<FullRewardListScreenModelData>;

    static Ptr CreateSimple(std::string title, std::string completedTitle, std::string hintTitle, std::string hint,
                            std::vector<RewardData> rewards, bool claimingReward);
    /// Titled with a repeatable activity's name, or any other action's description.
    static Ptr CreateWithActionData(const SimActionData& actionData, std::string hint, std::vector<RewardData> rewards,
                                    bool claimingReward);
    static Ptr CreateWithMissionData(const MissionData& missionData, std::vector<RewardData> missionRewards,
                                     bool claimingReward);
    static Ptr CreateWithChapterData(const ChapterData& chapterData, std::vector<RewardData> missionRewards,
                                     bool claimingReward);

    std::optional<Duskmere::MissionId> MissionId;
    std::optional<Duskmere::ChapterId> ChapterId;
    std::optional<SimActionId> ActionId;
    int ChapterNumber = 0;
    std::string Title;
    std::string CompletedTitle;
    std::string HintTitle;
    std::string Hint;
    std::vector<RewardData> Rewards;
    /// True for rewards just granted, false for what can be earned.
    bool ClaimingReward = false;
};

} // namespace Duskmere
