/*
 * Drives the story screen's tabs and the campaign button. `StoryTabsViewModel` works out which
 * stories still have something to play, while `ShowMissionsOf` in the tabs' base class turns a
 * story's unlocked, uncompleted missions into cards. The main story tab first checks that missions
 * are left, then shows the active chapter, the cards and a cover. The button refreshes on start
 * and after the events it subscribes to.
 */
#include "story/screens/StoryTabs.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/map/IMapService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

void StoryTabsViewModel::Describe(TypeBuilder<StoryTabsViewModel>& type) {
    type.Base<ViewModelBase>();
    type.Properties<&StoryTabsViewModel::HasMoreMissions, &StoryTabsViewModel::HasContactStoriesLeft>();
    type.Inject<&StoryTabsViewModel::_campaignService, &StoryTabsViewModel::_contactsStoriesService>();
}

// A contact story counts as left when at least one unlocked mission is not completed, so having no
// unlocked missions gives false.
void StoryTabsViewModel::OnStart() {
    HasMoreMissions = _campaignService->HasMissionsLeft();
    // What the contacts' tab lists.
    HasContactStoriesLeft =
        std::ranges::any_of(_contactsStoriesService->GetUnlockedMissions(),
                            [&](const MissionId& id) { return !_contactsStoriesService->IsMissionCompleted(id); });
}

void MissionsTabViewModel::Describe(TypeBuilder<MissionsTabViewModel>& type) {
    using Self = MissionsTabViewModel;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::MissionCards>();
    type.Inject<&Self::_screensNavigationService, &Self::_mapService>();
}

// Cards are appended to what `MissionCards` already holds; the list is not cleared first.
void MissionsTabViewModel::ShowMissionsOf(IMissionsService& story) {
    for (const MissionId& id : story.GetUnlockedMissions()) {
        if (!story.IsMissionCompleted(id)) {
            MissionCards->Add(MissionCardBindable::FromMissionData(story, _screensNavigationService, *_mapService,
                                                                   *story.GetMissionData(id)));
        }
    }
    // Has to follow the loop: a card takes `IsNew` from whether its mission was seen, so marking
    // earlier would show none as new.
    story.MarkAllMissionsAsSeen();
}

void MainStoryTabViewModel::Describe(TypeBuilder<MainStoryTabViewModel>& type) {
    using Self = MainStoryTabViewModel;
    type.Base<MissionsTabViewModel>();
    type.Properties<&Self::BookNumber, &Self::ChapterNumber, &Self::ChapterCount, &Self::ChapterName,
                    &Self::MissionPins, &Self::CoverLocationId>();
    type.Inject<&Self::_campaignService>();
}

void MainStoryTabViewModel::OnStart() {
    // Checked before the active volume and chapter are dereferenced. When nothing is left, the
    // popup is pushed and the chapter fields, pins and cards stay unfilled.
    if (!_campaignService->HasMissionsLeft()) {
        _screensNavigationService->PushPopup(GlobalStrings::Popups::EndOfContentPopup, /*onTop=*/false,
                                             ScreenEnterAnimationType::None,
                                             std::make_shared<EndOfContentPopupViewModelData>());
        return;
    }
    ShowChapter(*_campaignService->GetActiveVolume(), *_campaignService->GetActiveChapter());
    ShowMissionsOf(*_campaignService);
    if (!MissionCards->IsEmpty()) {
        // The first card's place becomes the cover; if that card has no next action, its
        // `LocationId` is still the default.
        CoverLocationId = (*MissionCards->begin())->LocationId;
    }
}

void MainStoryTabViewModel::ShowChapter(const StoryVolumeData& volume, const ChapterData& chapter) {
    BookNumber = volume.Number;
    ChapterCount = volume.GetNumberOfChapters();
    ChapterNumber = chapter.Number;
    ChapterName = chapter.Name;

    const int completed = _campaignService->GetCompletedMissionsInChapterCount(chapter);
    const int total = static_cast<int>(chapter.GetMissionIds().size());
    // Pins are filled by count, not by which missions are done: 2 completed of 5 marks pins 0 and
    // 1 and leaves 2 to 4 unmarked.
    for (int pin = 0; pin < total; ++pin) {
        MissionPins->Add(std::make_shared<MissionPinBindable>(pin < completed));
    }
}

void ContactStoriesTabViewModel::Describe(TypeBuilder<ContactStoriesTabViewModel>& type) {
    type.Base<MissionsTabViewModel>();
    type.Inject<&ContactStoriesTabViewModel::_contactsStoriesService>();
}

void CampaignButtonViewModel::Describe(TypeBuilder<CampaignButtonViewModel>& type) {
    using Self = CampaignButtonViewModel;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::ShowNew>();
    type.Inject<&Self::_campaignService, &Self::_eventBus>();
}

void CampaignButtonViewModel::OnStart() {
    // Both events only trigger `Refresh`; the direct call below covers the state from before the
    // subscription.
    Hold(_eventBus->Subscribe<UniqueActionCompletedEvent, SeenMissionsUpdatedEvent>(this));
    Refresh();
}

Task<> CampaignButtonViewModel::OnEvent(UniqueActionCompletedEvent) {
    Refresh();
    return {};
}

Task<> CampaignButtonViewModel::OnEvent(SeenMissionsUpdatedEvent) {
    Refresh();
    return {};
}

} // namespace Duskmere
