/*
 * Fills the reward list screen from the data it was opened with, then walks through its display
 * modes as the button is pressed. OnStart copies the data into the bound properties, finds the
 * missions service, picks the first mode and starts a review request that it doesn't wait for.
 * Later presses rely on the DisplayMode, IsChapterReward and _missionsService that OnStart left
 * behind.
 */
#include "characters/rewards/screens/FullRewardListViewModel.h"

#include "characters/rewards/screens/StoryServices.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "meta/review/GameInAppReview.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/catalogue/StoryData.h"

namespace Duskmere {

namespace {

// Only a claimed chapter starts with the announcement. A claimed mission, action or book has no
// chapter id and starts at Claim, and a preview of any kind starts at Display.
ViewDisplayMode FirstModeOf(const FullRewardListScreenModelData& data) {
    if (!data.ClaimingReward) {
        return ViewDisplayMode::Display;
    }
    return data.ChapterId ? ViewDisplayMode::ChapterCompleted : ViewDisplayMode::Claim;
}

/// After the last chapter there is none to preview.
void PreviewActiveChapter(IScreensNavigationService& navigation, const IMissionsService& missionsService) {
    if (const auto chapter = missionsService.GetActiveChapter()) {
        // Passing false opens the next chapter in Display mode, so its button just closes it and
        // doesn't lead on to another preview.
        navigation.PushView(GlobalStrings::Views::FullRewardListView, ScreenEnterAnimationType::None,
                            FullRewardListScreenModelData::CreateWithChapterData(*chapter, chapter->Rewards, false));
    }
}

} // namespace

void Describe(TypeBuilder<ViewDisplayMode>& type) {
    type.Values<ViewDisplayMode::Claim, ViewDisplayMode::Display, ViewDisplayMode::ChapterCompleted>();
}

void FullRewardListViewModel::Describe(TypeBuilder<FullRewardListViewModel>& type) {
    using Self = FullRewardListViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::DisplayMode, &Self::Title, &Self::CompletedTitle, &Self::ShowHint, &Self::HintTitle,
                    &Self::HintText, &Self::Rewards, &Self::StoryTabProgress, &Self::ShowStoryProgress,
                    &Self::IsChapterReward, &Self::IsChapterUnlocked, &Self::ChapterNumber,
                    &Self::ButtonClickedCommand>();
    type.Inject<&Self::_campaignService, &Self::_contactsStoriesService, &Self::_screensNavigationService,
                &Self::_appReview, &Self::_appReviewConfig>();
}

void FullRewardListViewModel::OnStart() {
    const auto data = GetScreenData<FullRewardListScreenModelData>();
    Title = data->Title;
    CompletedTitle = data->CompletedTitle;
    ShowHint = !data->Hint.empty();
    HintText = data->Hint;
    // Has to run before the chapter number is read below, since it creates the StoryTabProgress
    // that the number comes from.
    SetUpStoryProgress(*data);
    IsChapterReward = data->ChapterId.has_value();
    if (IsChapterReward) {
        ChapterNumber = StoryTabProgress->ChapterNumber;
        IsChapterUnlocked = !data->ClaimingReward;
    }
    Rewards->AddRange(RewardBindable::FromRewardData(data->Rewards));
    DisplayMode = FirstModeOf(*data);
    AskForReview().Forget();
}

void FullRewardListViewModel::SetUpStoryProgress(const FullRewardListScreenModelData& data) {
    // With neither id, as for an action or a book, the missions service stays unset and the
    // progress is hidden.
    if (data.MissionId) {
        _missionsService = MissionsServiceOf(data.MissionId->StoryType(), _campaignService, _contactsStoriesService);
        StoryTabProgress = StoryTabProgressBindable::CreateFromMission(*data.MissionId, *_missionsService);
    } else if (data.ChapterId) {
        _missionsService = MissionsServiceOf(data.ChapterId->StoryType(), _campaignService, _contactsStoriesService);
        StoryTabProgress = StoryTabProgressBindable::CreateFromChapter(*data.ChapterId, *_missionsService);
    }
    ShowStoryProgress = data.MissionId || data.ChapterId;
}

void FullRewardListViewModel::OnButtonClicked() {
    // The first press on a finished chapter keeps the view open and only swaps the announcement
    // for the rewards.
    if (DisplayMode == ViewDisplayMode::ChapterCompleted) {
        DisplayMode = ViewDisplayMode::Claim;
        ShowStoryProgress = false;
    } else if (DisplayMode == ViewDisplayMode::Claim && IsChapterReward) {
        // The callback captures the two handles and not this, so it doesn't depend on the view
        // model once the view is popped. A previewed chapter also has IsChapterReward set, but its
        // Display mode sends it to the last branch.
        const Handle<IScreensNavigationService> navigation = _screensNavigationService;
        navigation->PopView(ScreenExitAnimationType::None, [navigation, missions = _missionsService] {
            PreviewActiveChapter(*navigation, *missions);
        });
    } else {
        _screensNavigationService->PopView(ScreenExitAnimationType::FadeOut);
    }
}

Task<> FullRewardListViewModel::AskForReview() {
    AppReviewError result = _appReview->CanShowInAppReview(_appReviewConfig);
    // These two answers are ordinary reasons not to ask, so they end the task without a log entry.
    // Any other error from the check skips the request and is logged below.
    if (result == AppReviewError::TooSoonToShowError || result == GameInAppReview::RequiredSimActionNotCompleted) {
        co_return;
    }
    if (result == AppReviewError::NoError) {
        result = co_await _appReview->ShowInAppReview(_appReviewConfig);
    }
    if (result != AppReviewError::NoError) {
        Log::Error("Error when requesting App Review: " + result.Message());
    }
}

} // namespace Duskmere
