/*
 * Declares the state and commands that a view binds to for a drawer of story missions. Rows of
 * different kinds share one list, next to a template selector, while flags, counts and alignments
 * describe the controls around it. The story toggles all go through ShowStoryType, and the expand
 * command has its own method, so changes to what is shown start from these two entry points.
 */
#pragma once

#include "databinding/Bindables.h"
#include "databinding/lists/ViewTemplateConfig.h"
#include "platform/render/text/TextFormat.h"
#include "story/screens/StoryTabProgressBindable.h"

namespace Duskmere {

class ICampaignService;
class ICharactersService;
class IContactsStoriesService;
class IMapService;
class IScreensNavigationService;

/// The drawer over an area's map that lists what the stories offer next: one story at a time, or all when expanded.
class MissionsListBindable final : public BindableSceneBehaviour {
public:
    Signal<bool> ListExpanded;

    /// Title rows, progress headers and mission cards.
    ListProperty<std::shared_ptr<BindableObject>> MissionsListComponents{this, "MissionsListComponents"};
    // The list is typed by the common base BindableObject, so its element type alone does not tell
    // a title from a card. This delegate is there for choosing the template of a row.
    Property<SelectViewTemplateDelegate> SelectViewTemplate{this, "SelectViewTemplate"};
    /// The main story's header; null when no mission of it is active.
    Property<std::shared_ptr<StoryTabProgressBindable>> StoryTabProgress{this, "StoryTabProgress"};
    // The three toggles differ only in the story type they pass, so ShowStoryType has to cope with
    // MAIN, COMPANION and SIDE.
    CommandProperty OnMainToggled{this, "OnMainToggled", [this] { ShowStoryType(StoryType::MAIN); }};
    CommandProperty OnContactsToggled{this, "OnContactsToggled", [this] { ShowStoryType(StoryType::COMPANION); }};
    CommandProperty OnSideStoriesToggled{this, "OnSideStoriesToggled", [this] { ShowStoryType(StoryType::SIDE); }};
    Property<bool> ShowMainProgress{this, "ShowMainProgress"};
    Property<bool> ShowContactsProgress{this, "ShowContactsProgress"};
    Property<bool> IsExpanded{this, "IsExpanded"};
    Property<bool> ShowEmptyMissionsMessage{this, "ShowEmptyMissionsMessage"};
    Property<bool> HasCampaignActions{this, "HasCampaignActions"};
    Property<bool> HasContactsActions{this, "HasContactsActions"};
    Property<int> TotalCampaignActions{this, "TotalCampaignActions"};
    Property<int> TotalContactsActions{this, "TotalContactsActions"};
    Property<TextAlignment> CampaignAlignment{this, "CampaignAlignment"};
    Property<TextAlignment> ContactsAlignment{this, "ContactsAlignment"};
    CommandProperty OnExpandRetractTap{this, "OnExpandRetractTap", &MissionsListBindable::ExpandOrRetract};

    static void Describe(TypeBuilder<MissionsListBindable>& type);

private:
    using Missions = std::vector<Handle<const MissionData>>;

    void OnStart() override;
    void CreateMainProgress();
    void CountMissions();
    void ShowStoryType(StoryType storyType);
    void ExpandOrRetract();
    void ShowAllStories();

    // Returned by value as handles to const missions, so a caller can reorder or trim the vector
    // but cannot change the missions through it.
    Missions AvailableMainMissions() const;
    Missions AvailableContactMissions() const;
    // Each says whether it had a mission to list.
    bool AddMainStory();
    bool AddContactStories();
    // Takes the service through the shared IMissionsService interface, so a card is made the same
    // way whichever story the mission comes from.
    void AddCard(const IMissionsService& story, const MissionData& mission);

    float _topBarHeight = 0;
    float _defaultTop = 0;
    StoryType _shownStoryType;
    Injected<ICampaignService> _campaignService;
    Injected<IContactsStoriesService> _contactsStoriesService;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<ICharactersService> _charactersService;
    Injected<IMapService> _mapService;
};

} // namespace Duskmere
