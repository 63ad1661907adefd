/*
 * Runs the popup that invites a contact to a hangout. OnStart takes the place and the action from
 * the screen data, lists the owned contacts whose tags suit the place, and sets up the go button.
 * Choosing a contact, a calendar change or an energy change each lead back to UpdateGoButton,
 * which decides whether the action is available and what the locked button explains. The chosen
 * contact is kept in _contactToInvite, in step with its Selected flag, until PlayHangout hands its
 * id to the action service.
 */
#include "characters/contacts/InviteContactPopupViewModel.h"

#include "characters/screens/CharacterScreenData.h"
#include "characters/tags/TagsUtils.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionUtils.h"
#include "world/calendar/ICalendarService.h"
#include "world/map/IMapService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

void InviteContactPopupViewModel::Describe(TypeBuilder<InviteContactPopupViewModel>& type) {
    using Self = InviteContactPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::LocationId, &Self::LocationName, &Self::Tags, &Self::Contacts, &Self::EnergyCost,
                    &Self::OnGoButtonPressed, &Self::IsActionAvailable, &Self::IsWrongTimeSlot,
                    &Self::OnLockedButtonPressed>();
    type.Inject<&Self::_mapService, &Self::_tagsService, &Self::_charactersService, &Self::_energyService,
                &Self::_calendarService, &Self::_eventBus, &Self::_simActionService,
                &Self::_screensNavigationService>();
}

void InviteContactPopupViewModel::OnStart() {
    // Subscribed before the early return below, so events may arrive even when no location was
    // found. UpdateGoButton then works with an empty time slot and the default energy cost.
    _listening = _eventBus->Subscribe<CalendarChangeNotificationEvent, EnergyChangedEvent>(this);
    const auto data = GetScreenData<InviteContactPopupScreenModelData>();
    // Missing screen data is treated like an unknown location: the popup stays unfilled and gets
    // no go command.
    const auto location = data ? _mapService->GetLocation(data->LocationId) : nullptr;
    if (!location) {
        return;
    }
    LocationId = location->Id;
    LocationName = location->Name;
    TagsUtils::InitializeWithTags(*Tags, *_tagsService, location->Tags);
    RefreshContacts(location->Tags);
    // The cost and the time slot must be set before SetGoButton, which ends by calling
    // UpdateGoButton, and that reads both.
    EnergyCost = data->SimActionData->EnergyCost;
    _timeSlot = data->SimActionData->DaySlot;
    SetGoButton(data->SimActionData);
}

void InviteContactPopupViewModel::OnDestroy() {
    // Replacing the subscription with an empty one lets go of the old one, so the popup stops
    // listening.
    _listening = {};
}

Task<> InviteContactPopupViewModel::OnEvent(CalendarChangeNotificationEvent) {
    UpdateGoButton();
    return {};
}

Task<> InviteContactPopupViewModel::OnEvent(EnergyChangedEvent) {
    UpdateGoButton();
    return {};
}

void InviteContactPopupViewModel::RefreshContacts(const std::vector<TagId>& locationTags) {
    // The set is worked out once for the place, then each contact's tags are tested against it.
    // Contacts is not cleared first, so this counts on its single call from OnStart.
    const TagSet compatibleTags = _tagsService->GetCompatibleTags(locationTags);
    for (const CharacterId& id : _charactersService->GetAllContactIds()) {
        AddContactIfNeeded(id, compatibleTags);
    }
    // Cooldowns of 3, 0 and 1 days end up as 0, 1 and 3.
    Contacts->Sort([](const auto& a, const auto& b) { return a->Cooldown.Get() <=> b->Cooldown.Get(); });
}

void InviteContactPopupViewModel::AddContactIfNeeded(const CharacterId& id, const TagSet& compatibleTags) {
    if (!_charactersService->IsCharacterOwned(id) ||
        !TagsUtils::AreCompatibleWith(compatibleTags, _charactersService->GetConfiguration(id).Tags)) {
        return;
    }
    const auto contact = std::make_shared<InviteContactBindable>(id, _charactersService, *_tagsService,
                                                                 _charactersService->GetHangoutCooldown(id));
    contact->SetOnCharacterPressed([popup = Handle<InviteContactPopupViewModel>(this)](InviteContactBindable& pressed) {
        popup->OnInviteCharacterPressed(pressed);
    });
    Contacts->Add(contact);
}

void InviteContactPopupViewModel::OnInviteCharacterPressed(InviteContactBindable& contact) {
    // Read before the old selection is cleared, because the pressed contact may be the old
    // selection. Pressing A twice selects it and then leaves nobody chosen; pressing B while A is
    // chosen clears A and selects B.
    const bool wasSelected = contact.Selected;
    if (_contactToInvite) {
        _contactToInvite->Selected = false;
    }
    contact.Selected = !wasSelected;
    _contactToInvite = wasSelected ? nullptr : &contact;
    UpdateGoButton();
}

void InviteContactPopupViewModel::SetGoButton(Handle<const SimActionData> hangout) {
    // PlayHangout dereferences _contactToInvite without a check of its own, so this condition must
    // keep asking for a contact.
    const auto canGo = [this, hangout] {
        return _contactToInvite &&
               SimActionUtils::CanPlayerEnterSimAction(*hangout, *_calendarService, *_energyService);
    };
    OnGoButtonPressed = MakeCommand(this, [this, hangout] { return PlayHangout(*hangout); }, canGo);
    UpdateGoButton();
}

void InviteContactPopupViewModel::UpdateGoButton() {
    // A hangout without a time slot is never at the wrong time.
    IsWrongTimeSlot = _timeSlot && *_timeSlot != _calendarService->GetTimeOfDay();
    // Energy equal to the cost is enough: 5 points pay for a cost of 5, while 4 do not.
    IsActionAvailable = !IsWrongTimeSlot && _energyService->CurrentEnergyPoints() >= EnergyCost;
    if (IsActionAvailable) {
        OnLockedButtonPressed = nullptr;
    } else if (IsWrongTimeSlot) {
        // When both the time and the energy are wrong, the time is the one explained.
        OnLockedButtonPressed = MakeCommand(this, [this] { OpenWrongTimeSlotPopup(); });
    } else {
        OnLockedButtonPressed = MakeCommand(this, [this] { OpenNotEnoughEnergyPopup(); });
    }
}

Task<> InviteContactPopupViewModel::PlayHangout(const SimActionData& hangout) {
    // The id is copied, and the callback below holds the service and the id rather than the popup
    // or its contact, so it can still run once both are gone.
    const CharacterId contactId = _contactToInvite->CharacterId();
    // The popup is long gone when the hangout ends.
    const auto startCooldown = [characters = Handle<ICharactersService>(_charactersService), contactId] {
        characters->SetContactOnCooldown(contactId);
    };
    return _simActionService->PlayHangoutSimAction(hangout.ActionId, LocationId.Get(), contactId,
                                                   ISimActionService::OwnEnergyCost, startCooldown);
}

void InviteContactPopupViewModel::OpenWrongTimeSlotPopup() {
    // Reached through the command that UpdateGoButton sets when the time slot is wrong, which
    // implies that _timeSlot holds a value.
    _screensNavigationService->PushPopup(GlobalStrings::Popups::WrongTimeSlotPopup, /*onTop=*/false,
                                         ScreenEnterAnimationType::None,
                                         std::make_shared<WrongTimeSlotPopupViewData>(*_timeSlot));
}

void InviteContactPopupViewModel::OpenNotEnoughEnergyPopup() {
    _screensNavigationService->PushPopup(GlobalStrings::Popups::NotEnoughEnergyPopup, /*onTop=*/false,
                                         ScreenEnterAnimationType::None);
}

} // namespace Duskmere
