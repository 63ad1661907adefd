/*
 * Fills the two popups that open on a place of the map: one lists what can be played there, the
 * other shows why the place is closed. Both OnStart methods take the location id from the screen
 * data, look the location up in the map service and copy what the view needs into bound
 * properties. For an open place, story steps and activities pass through AddCard and then get the
 * command that their button runs. That command opens an activity popup, or closes this popup and
 * plays the action.
 */
#include "world/screens/map/LocationPopups.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/tags/ITagsService.h"
#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/screens/ProgressText.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/calendar/ICalendarService.h"
#include "world/energy/IEnergyService.h"
#include "world/map/IMapService.h"
#include "world/screens/WorldScreenData.h"
#include "world/screens/actions/ActivityPopups.h"

namespace Duskmere {

void InsideLocationPopupViewModel::Describe(TypeBuilder<InsideLocationPopupViewModel>& type) {
    using Self = InsideLocationPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::LocationId, &Self::LocationName, &Self::Tags, &Self::SimActions>();
    type.Inject<&Self::_container, &Self::_mapService, &Self::_campaignService, &Self::_contactsStoriesService,
                &Self::_screensNavigationService, &Self::_charactersService, &Self::_simActionService,
                &Self::_tagsService>();
}

void InsideLocationPopupViewModel::OnStart() {
    const auto data = GetScreenData<InsideLocationPopupScreenModelData>();
    if (!data) {
        return;
    }
    // AddStoryActions, AddStepsOf and AddActivity read this property, so it has to be set before
    // any of them runs.
    LocationId = data->LocationId;
    const auto location = _mapService->GetLocation(LocationId);
    if (!location) {
        return;
    }
    LocationName = location->Name;
    TagsUtils::InitializeWithTags(*Tags, *_tagsService, location->Tags);
    AddStoryActions();
    for (const SimActionId& activityId : location->GrindingActions) {
        AddActivity(_simActionService->GetActionData(activityId));
    }
}

void InsideLocationPopupViewModel::OnDestroy() {
    // The cards were made through the container in AddCard, and this view model disposes of them
    // when it goes.
    for (const auto& card : *SimActions) {
        card->Dispose();
    }
}

void InsideLocationPopupViewModel::AddStoryActions() {
    for (const auto& mission : _campaignService->GetAvailableMissionsInLocation(LocationId)) {
        AddStepsOf(*mission, *_campaignService);
    }
    for (const auto& mission : _contactsStoriesService->GetAvailableMissionsInLocation(LocationId)) {
        // The volume's name doubles as the id of its character, and the story is left out while
        // that character is not owned. Campaign missions need no such check.
        if (_charactersService->IsCharacterOwned(CharacterId(mission->VolumeId.Name()))) {
            AddStepsOf(*mission, *_contactsStoriesService);
        }
    }
}

void InsideLocationPopupViewModel::AddStepsOf(const MissionData& mission, const IMissionsService& story) {
    const MissionProgression progression = story.GetMissionProgression(mission.MissionId);
    // Counts the step on offer, not only those behind it: with 2 of 5 unique actions completed,
    // the fraction is made of 3 and 5.
    const std::string progress =
        ProgressText::Fraction(progression.ActionsCompleted() + 1, mission.GetUniqueActionsCount());
    for (const auto& action : story.GetActiveUniqueActionsForMission(mission)) {
        // An active action can belong to another place, be completed already or still be hidden,
        // and each of these keeps it off the list. These restrictions decide whether a card
        // appears; the card's own decide in PlayCommand whether it can be pressed.
        if (LocationId == action->LocationId && !progression.IsActionCompleted(action->ActionId) &&
            action->VisibilityRestrictions.AreAllRestrictionsFulfilled()) {
            SimActionCardBindable& card = AddCard(action, progress);
            card.SetAsUniqueAction(mission.StoryType);
            card.OnButtonPressed = PlayCommand(card);
            _simActionService->PrepareSimAction(action->ActionId);
        }
    }
}

void InsideLocationPopupViewModel::AddActivity(const Handle<const SimActionData>& activity) {
    SimActionCardBindable& card = AddCard(activity, "");
    const auto openPopup = ActivityPopupCommand(activity, LocationId, _screensNavigationService);
    // Without a popup command the button plays the activity directly.
    card.OnButtonPressed = openPopup ? openPopup : PlayCommand(card);
}

// SimActions shares ownership of the card, so the returned reference stays good while the card is
// in the list.
SimActionCardBindable& InsideLocationPopupViewModel::AddCard(const Handle<const SimActionData>& action,
                                                             const std::string& progress) {
    const auto card = _container->Create<SimActionCardBindable>(action, progress);
    SimActions->Add(card);
    return *card;
}

std::shared_ptr<ICommand> InsideLocationPopupViewModel::PlayCommand(SimActionCardBindable& card) {
    const auto play = [this, actionId = card.ActionId.Get()] { return Play(actionId); };
    // The property is read at each check and not when the command is made, so the button follows
    // later changes of the card.
    const auto isOpen = [card = Handle<SimActionCardBindable>(&card)] {
        return card->AreAllRestrictionsFulfilled.Get();
    };
    return MakeCommand(this, play, isOpen);
}

Task<> InsideLocationPopupViewModel::Play(SimActionId actionId) {
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
    // The command keeps its own copy of the id, so moving from this one does not spoil a second
    // press.
    return _simActionService->PlaySimAction(std::move(actionId), LocationId.Get(), ISimActionService::OwnEnergyCost,
                                            nullptr);
}

void InsideLockedLocationPopupViewModel::Describe(TypeBuilder<InsideLockedLocationPopupViewModel>& type) {
    using Self = InsideLockedLocationPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::LocationId, &Self::LocationName, &Self::Restriction, &Self::RestrictionType>();
    type.Inject<&Self::_mapService>();
}

void InsideLockedLocationPopupViewModel::OnStart() {
    const auto data = GetScreenData<InsideLockedLocationPopupScreenModelData>();
    // Absent screen data and an unknown location both end as null here, and the properties then
    // keep their defaults.
    const auto location = data ? _mapService->GetLocation(data->LocationId) : nullptr;
    if (!location) {
        return;
    }
    LocationId = location->Id;
    LocationName = location->Name;
    // Only the first restriction is shown, even if several keep the place closed.
    if (const auto& restrictions = location->Restrictions.Restrictions(); !restrictions.empty()) {
        Restriction = restrictions.front();
        // RestrictionType is a method computed from Restriction and not a property of its own, so
        // its change has to be announced by hand, after Restriction is set.
        NotifyPropertyChanged("RestrictionType");
    }
}

} // namespace Duskmere
