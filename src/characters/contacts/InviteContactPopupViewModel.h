/*
 * Declares the state and the steps of the invite popup. The public properties are what the view
 * binds to, while the time slot and the chosen contact stay private and affect the view through
 * them. OnStart fills everything once; after that, events and presses change just the selection
 * and the state of the buttons.
 */
#pragma once

#include "characters/contacts/ContactCards.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/screens/ViewModelBase.h"
#include "world/calendar/CalendarEvents.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere {

// Forward declarations are enough here, since these types appear only inside Injected and Handle
// or as references.
class ICalendarService;
class IMapService;
class IScreensNavigationService;
class ISimActionService;
class SimActionData;

/// Lets the player choose one of the contacts who suit a place, and starts the hangout there.
class InviteContactPopupViewModel final : public ViewModelBase,
                                          IEventListener<CalendarChangeNotificationEvent>,
                                          IEventListener<EnergyChangedEvent> {
public:
    Property<Duskmere::LocationId> LocationId{this, "LocationId"};
    Property<std::string> LocationName{this, "LocationName"};
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};
    /// Those who are free come first.
    ListProperty<std::shared_ptr<InviteContactBindable>> Contacts{this, "Contacts"};
    // Taken from the hangout's action in OnStart, and compared with the current energy on each
    // update.
    Property<int> EnergyCost{this, "EnergyCost"};
    // Has no command until SetGoButton runs. It needs a chosen contact, which IsActionAvailable
    // does not take into account.
    CommandProperty OnGoButtonPressed{this, "OnGoButtonPressed"};
    /// By the time slot and the energy, whoever is chosen.
    Property<bool> IsActionAvailable{this, "IsActionAvailable"};
    // Stays false for a hangout that has no time slot.
    Property<bool> IsWrongTimeSlot{this, "IsWrongTimeSlot"};
    /// Explains why the hangout is not available; empty while it is.
    CommandProperty OnLockedButtonPressed{this, "OnLockedButtonPressed"};

    static void Describe(TypeBuilder<InviteContactPopupViewModel>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    // Both event handlers just run UpdateGoButton again; the contacts and their cooldowns are not
    // reloaded.
    Task<> OnEvent(CalendarChangeNotificationEvent) override;
    Task<> OnEvent(EnergyChangedEvent) override;

    void RefreshContacts(const std::vector<TagId>& locationTags);
    void AddContactIfNeeded(const CharacterId& id, const TagSet& compatibleTags);
    void OnInviteCharacterPressed(InviteContactBindable& contact);
    void SetGoButton(Handle<const SimActionData> hangout);
    // Reads _timeSlot and EnergyCost, so OnStart sets them first.
    void UpdateGoButton();
    Task<> PlayHangout(const SimActionData& hangout);
    void OpenWrongTimeSlotPopup();
    void OpenNotEnoughEnergyPopup();

    // Empty when the hangout is not tied to a time of day.
    std::optional<TimeOfDay> _timeSlot;
    // The entry of Contacts whose Selected is true, or null when nobody is chosen.
    Handle<InviteContactBindable> _contactToInvite;
    // Held from OnStart until OnDestroy; the popup hears events for as long as this is kept.
    Subscription _listening;

    Injected<IMapService> _mapService;
    Injected<ITagsService> _tagsService;
    Injected<ICharactersService> _charactersService;
    Injected<IEnergyService> _energyService;
    Injected<ICalendarService> _calendarService;
    Injected<IEventBus> _eventBus;
    Injected<ISimActionService> _simActionService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
