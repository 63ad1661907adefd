/*
 * Builds the mission list as one flat sequence of titles, progress rows and mission cards, drawn
 * from the campaign and the contact stories. OnStart prepares the template choice, the progress
 * and the counts, and then shows the main story. Later, ShowStoryType refills the list for one tab
 * and ShowAllStories for the expanded list. Both clear the rows and use AddMainStory and
 * AddContactStories, whose results tell whether a mission was found and so decide on the empty
 * message. IsExpanded is shared by these methods: it makes the two add their titles.
 */
#include "world/screens/map/MissionsListBindable.h"

#include "characters/catalogue/ICharactersService.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/screens/MissionCardBindable.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/tabs/TabButtonsController.h"
#include "world/map/IMapService.h"

namespace Duskmere {

namespace {

// A filter that lets everything through, for callers that want the available missions whatever
// their actions are.
bool AnyAction(const SimActionData&) {
    return true;
}

/// A tab's name makes room for its count.
TextAlignment TabAlignment(bool hasMissions) {
    return hasMissions ? TextAlignment::Left : TextAlignment::Center;
}

// Maps a row's type to the name of its template. A new kind of row needs a branch here and a
// config of the same name, or showing it throws.
std::string_view TemplateNameOf(const Value& row) {
    if (row.Is<MissionsListTitleBindableComponent>()) {
        return MissionsListTitleBindableComponent::NAME;
    }
    if (row.Is<MissionCardBindable>()) {
        return "Mission";
    }
    if (row.Is<StoryTabProgressBindable>()) {
        return "Progress";
    }
    throw NotSupportedError("Trying to add a view that is not supported");
}

std::shared_ptr<Template> SelectRowTemplate(const Value& row, std::span<const ViewTemplateConfig> configs) {
    const std::string_view name = TemplateNameOf(row);
    // Takes the first config with that name; a missing one is an error and not an empty row.
    const auto config = std::ranges::find(configs, name, &ViewTemplateConfig::Name);
    if (config == configs.end()) {
        throw NotSupportedError(Format("The MultiviewBinder doesn't support {0} target panel component", name));
    }
    return config->ViewTemplate;
}

} // namespace

void MissionsListBindable::Describe(TypeBuilder<MissionsListBindable>& type) {
    using Self = MissionsListBindable;
    type.Base<BindableSceneBehaviour>();
    type.Fields<&Self::_topBarHeight>();
    type.Properties<&Self::MissionsListComponents, &Self::SelectViewTemplate, &Self::StoryTabProgress,
                    &Self::OnMainToggled, &Self::OnContactsToggled, &Self::OnSideStoriesToggled,
                    &Self::ShowMainProgress, &Self::ShowContactsProgress, &Self::IsExpanded,
                    &Self::ShowEmptyMissionsMessage, &Self::HasCampaignActions, &Self::HasContactsActions,
                    &Self::TotalCampaignActions, &Self::TotalContactsActions, &Self::CampaignAlignment,
                    &Self::ContactsAlignment, &Self::OnExpandRetractTap>();
    type.Inject<&Self::_campaignService, &Self::_contactsStoriesService, &Self::_screensNavigationService,
                &Self::_charactersService, &Self::_mapService>();
}

void MissionsListBindable::OnStart() {
    // Set before any row is added, so that the view can already choose a template for the first
    // one.
    SelectViewTemplate = SelectRowTemplate;
    if (const auto tabs = GetNode().GetComponentInChildren<TabButtonsController>()) {
        tabs->SelectButton(0);
    }
    // Has to come before ShowStoryType, because AddMainStory puts the progress row in only if
    // StoryTabProgress is set.
    CreateMainProgress();
    CountMissions();
    ShowStoryType(StoryType::MAIN);
    // Recorded while the list is still retracted; ExpandOrRetract returns the top edge to this
    // value.
    _defaultTop = RectTransform::Of(GetNode()).OffsetMax().y;
}

void MissionsListBindable::CreateMainProgress() {
    const auto chapter = _campaignService->GetActiveChapter();
    // Without an active chapter, or without an active mission in it, the progress stays unset and
    // the main story is listed without that row.
    if (const auto mission = chapter ? _campaignService->GetActiveMissionData(*chapter) : nullptr) {
        StoryTabProgress = StoryTabProgressBindable::CreateFromMission(mission->MissionId, *_campaignService);
    }
}

void MissionsListBindable::CountMissions() {
    // Counts missions, not the actions within them. Contact missions are counted after the
    // ownership filter, so the tab agrees with the rows it shows.
    TotalCampaignActions = static_cast<int>(AvailableMainMissions().size());
    HasCampaignActions = TotalCampaignActions > 0;
    CampaignAlignment = TabAlignment(HasCampaignActions);

    TotalContactsActions = static_cast<int>(AvailableContactMissions().size());
    HasContactsActions = TotalContactsActions > 0;
    ContactsAlignment = TabAlignment(HasContactsActions);
}

void MissionsListBindable::ShowStoryType(StoryType storyType) {
    ShowMainProgress = storyType == StoryType::MAIN;
    ShowContactsProgress = storyType == StoryType::COMPANION;
    // Moved only after the comparisons above, which still need the value. The parameter is a copy,
    // so ExpandOrRetract can pass _shownStoryType itself.
    _shownStoryType = std::move(storyType);

    MissionsListComponents->Clear();
    const bool hasMissions = ShowContactsProgress ? AddContactStories() : AddMainStory();
    ShowEmptyMissionsMessage = !hasMissions;
}

void MissionsListBindable::ExpandOrRetract() {
    // Flipped before the rows are rebuilt, since AddMainStory and AddContactStories read it to
    // decide on titles.
    IsExpanded = !IsExpanded;
    ListExpanded.Raise(IsExpanded);

    RectTransform& rect = RectTransform::Of(GetNode());
    // The top offset is measured from the upper anchor. With a parent 1000 high and the anchor at
    // 0.4, there is room for 600; a top bar of 100 leaves an offset of 500, so the list ends just
    // below the bar.
    const float roomAboveAnchor = rect.Parent()->Size().y * (1 - rect.AnchorMax().y);
    rect.SetOffsetMax({rect.OffsetMax().x, IsExpanded ? roomAboveAnchor - _topBarHeight : _defaultTop});
    if (IsExpanded) {
        ShowAllStories();
    } else {
        // Goes back to the tab that was shown before the list was expanded.
        ShowStoryType(_shownStoryType);
    }
}

void MissionsListBindable::ShowAllStories() {
    MissionsListComponents->Clear();
    const bool hasMainMissions = AddMainStory();
    const bool hasContactMissions = AddContactStories();
    // Both calls are made before this test, so a lack of main missions cannot skip the contact
    // stories. With no missions at all, the two titles remain above the message.
    ShowEmptyMissionsMessage = !hasMainMissions && !hasContactMissions;
}

MissionsListBindable::Missions MissionsListBindable::AvailableMainMissions() const {
    return _campaignService->GetAvailableMissions(AnyAction);
}

MissionsListBindable::Missions MissionsListBindable::AvailableContactMissions() const {
    Missions missions = _contactsStoriesService->GetAvailableMissions(AnyAction);
    // The volume's name is also the character's id. Stories of characters not owned are removed
    // here, so both the count and the rows leave them out.
    std::erase_if(missions, [this](const auto& mission) {
        return !_charactersService->IsCharacterOwned(CharacterId(mission->VolumeId.Name()));
    });
    return missions;
}

bool MissionsListBindable::AddMainStory() {
    if (IsExpanded) {
        MissionsListComponents->Add(std::make_shared<MissionsListTitleBindableComponent>("MAIN STORY"));
    }
    const Missions missions = AvailableMainMissions();
    // The progress row makes sense only above cards, so it is left out when no mission is
    // available.
    if (!missions.empty() && StoryTabProgress) {
        MissionsListComponents->Add(StoryTabProgress.Get());
    }
    for (const auto& mission : missions) {
        AddCard(*_campaignService, *mission);
    }
    return !missions.empty();
}

bool MissionsListBindable::AddContactStories() {
    if (IsExpanded) {
        MissionsListComponents->Add(std::make_shared<MissionsListTitleBindableComponent>("CONTACT STORIES"));
    }
    // Gathers the missions of each contact under one progress row: missions of volumes A, B and A
    // become A's progress with two cards, then B's with one.
    OrderedMap<StoryVolumeId, Missions> byContact;
    for (const auto& mission : AvailableContactMissions()) {
        byContact[mission->VolumeId].push_back(mission);
    }
    for (const auto& [volumeId, missions] : byContact) {
        MissionsListComponents->Add(StoryTabProgressBindable::CreateFromCharacter(volumeId, *_contactsStoriesService));
        for (const auto& mission : missions) {
            AddCard(*_contactsStoriesService, *mission);
        }
    }
    // A volume enters the map only with a mission, so an empty map means that there was none.
    return !byContact.empty();
}

// The story service passed in must be the one the mission came from, as the card is built from
// both.
void MissionsListBindable::AddCard(const IMissionsService& story, const MissionData& mission) {
    MissionsListComponents->Add(
        MissionCardBindable::FromMissionData(story, _screensNavigationService, *_mapService, mission));
}

} // namespace Duskmere
