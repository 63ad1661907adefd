#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/missions/MissionEvents.h"
#include "story/screens/MissionCardBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// The story screen, whose tabs have view models of their own.
class StoryTabsViewModel final : public ViewModelBase {
public:
    struct StoryTabsScreenModelData final : IScreenData {};

    Property<bool> HasMoreMissions{this, "HasMoreMissions"};
    /// Whether the contacts' tab has a story to play, so that the main story's end knows where to point.
    Property<bool> HasContactStoriesLeft{this, "HasContactStoriesLeft"};

    static void Describe(TypeBuilder<StoryTabsViewModel>& type);

private:
    void OnStart() override;

    Injected<ICampaignService> _campaignService;
    Injected<IContactsStoriesService> _contactsStoriesService;
};

/// The base of a tab that lists the playable missions of one story.
class MissionsTabViewModel : public BindableSceneBehaviour {
public:
    ListProperty<std::shared_ptr<MissionCardBindable>> MissionCards{this, "MissionCards"};

    static void Describe(TypeBuilder<MissionsTabViewModel>& type);

protected:
    /// The missions count as seen afterwards, so their cards say "new" this once.
    void ShowMissionsOf(IMissionsService& story);

    Injected<IScreensNavigationService> _screensNavigationService;

private:
    Injected<IMapService> _mapService;
};

/// The main story's current chapter.
class MainStoryTabViewModel final : public MissionsTabViewModel {
public:
    Property<int> BookNumber{this, "BookNumber"};
    Property<int> ChapterNumber{this, "ChapterNumber"};
    Property<int> ChapterCount{this, "ChapterCount"};
    Property<std::string> ChapterName{this, "ChapterName"};
    ListProperty<std::shared_ptr<MissionPinBindable>> MissionPins{this, "MissionPins"};
    /// Where the story goes on; the place's picture is the chapter's cover.
    Property<LocationId> CoverLocationId{this, "CoverLocationId", GlobalStrings::Locations::DORM};

    static void Describe(TypeBuilder<MainStoryTabViewModel>& type);

private:
    void OnStart() override;
    void ShowChapter(const StoryVolumeData& volume, const ChapterData& chapter);

    Injected<ICampaignService> _campaignService;
};

class ContactStoriesTabViewModel : public MissionsTabViewModel {
public:
    static void Describe(TypeBuilder<ContactStoriesTabViewModel>& type);

private:
    void OnStart() override { ShowMissionsOf(*_contactsStoriesService); }

    Injected<IContactsStoriesService> _contactsStoriesService;
};

/// For a second tab on the contacts' stories.
class StoriesTabViewModel final : public ContactStoriesTabViewModel {};

/// The badge on the story button, which shows while the main story has a mission that the player has not seen.
class CampaignButtonViewModel final : public BindableSceneBehaviour,
                                      IEventListener<UniqueActionCompletedEvent>,
                                      IEventListener<SeenMissionsUpdatedEvent> {
public:
    Property<bool> ShowNew{this, "ShowNew"};

    static void Describe(TypeBuilder<CampaignButtonViewModel>& type);

private:
    void OnStart() override;
    Task<> OnEvent(UniqueActionCompletedEvent event) override;
    Task<> OnEvent(SeenMissionsUpdatedEvent event) override;
    void Refresh() { ShowNew = _campaignService->AnyMissionNotSeen(); }

    Injected<ICampaignService> _campaignService;
    Injected<IEventBus> _eventBus;
};

} // namespace Duskmere
