#pragma once

#include "characters/rewards/views/FullRewardListScreenModelData.h"
#include "characters/rewards/views/RewardBindable.h"
#include "foundation/framework/review/IAppReview.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/screens/StoryTabProgressBindable.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

enum class ViewDisplayMode { Claim = 0, Display = 1, ChapterCompleted = 2 };

void Describe(TypeBuilder<ViewDisplayMode>& type);

/// The screen that lists rewards just won, or still to win. A finished chapter takes three presses of its button: the
/// announcement, the rewards, and a preview of the next chapter.
class FullRewardListViewModel final : public ViewModelBase {
public:
    Property<ViewDisplayMode> DisplayMode{this, "DisplayMode"};
    Property<std::string> Title{this, "Title"};
    Property<std::string> CompletedTitle{this, "CompletedTitle"};
    Property<bool> ShowHint{this, "ShowHint"};
    Property<std::string> HintTitle{this, "HintTitle"};
    Property<std::string> HintText{this, "HintText"};
    ListProperty<std::shared_ptr<RewardBindable>> Rewards{this, "Rewards"};
    Property<std::shared_ptr<StoryTabProgressBindable>> StoryTabProgress{this, "StoryTabProgress"};
    Property<bool> ShowStoryProgress{this, "ShowStoryProgress"};
    Property<bool> IsChapterReward{this, "IsChapterReward"};
    Property<bool> IsChapterUnlocked{this, "IsChapterUnlocked"};
    Property<int> ChapterNumber{this, "ChapterNumber"};
    CommandProperty ButtonClickedCommand{this, "ButtonClickedCommand", &FullRewardListViewModel::OnButtonClicked};

    static void Describe(TypeBuilder<FullRewardListViewModel>& type);

private:
    void OnStart() override;
    void SetUpStoryProgress(const FullRewardListScreenModelData& data);
    void OnButtonClicked();
    Task<> AskForReview();

    /// Of the mission or chapter that is shown.
    Handle<IMissionsService> _missionsService;
    Injected<ICampaignService> _campaignService;
    Injected<IContactsStoriesService> _contactsStoriesService;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<IAppReview> _appReview;
    Injected<IAppReviewConfig> _appReviewConfig;
};

} // namespace Duskmere
