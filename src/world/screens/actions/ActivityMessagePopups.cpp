/*
 * Fills and runs the small popups that say why an action cannot be played, or that an activity has
 * been unlocked. `Describe` names the properties, commands and injected services to reflection.
 * `OnStart` reads those services, so injection must come before it, and it works out the displayed
 * values once. The commands act through the event bus and the screen navigation.
 */
#include "world/screens/actions/ActivityMessagePopups.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/calendar/CalendarEvents.h"
#include "world/calendar/ICalendarService.h"
#include "world/energy/IEnergyService.h"
#include "world/map/IMapService.h"
#include "world/screens/WorldScreenData.h"
#include "world/screens/actions/ActionRewards.h"
#include "world/screens/map/Places.h"

namespace Duskmere {

namespace {

// The most advances that `SkipTime` asks for: from any slot, a full round of the day.
constexpr int SlotsPerDay = 3;
constexpr int SecondsPerMinute = 60;

} // namespace

void WrongTimeSlotPopupViewModel::Describe(TypeBuilder<WrongTimeSlotPopupViewModel>& type) {
    using Self = WrongTimeSlotPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CorrectTimeOfDayName, &Self::OnSkipTimeButtonPressed>();
    type.Inject<&Self::_calendarService, &Self::_eventBus, &Self::_screensNavigationService>();
}

void WrongTimeSlotPopupViewModel::OnStart() {
    _correctTimeOfDay = GetScreenData<WrongTimeSlotPopupViewData>()->CorrectTimeOfDay;
    CorrectTimeOfDayName = _correctTimeOfDay.Name();
}

void WrongTimeSlotPopupViewModel::SkipTime() {
    // A slot that the calendar does not have would never come.
    for (int skipped = 0; skipped < SlotsPerDay && _calendarService->GetTimeOfDay() != _correctTimeOfDay; ++skipped) {
        // The loop condition reads the calendar again after this, so it counts on the advance
        // being handled before `DispatchSync` returns. A slot two steps ahead takes two events;
        // the present slot takes none.
        _eventBus->DispatchSync(RequestTimeOfDayAdvanceEvent{});
    }
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
}

void NotEnoughEnergyPopupViewModel::Describe(TypeBuilder<NotEnoughEnergyPopupViewModel>& type) {
    using Self = NotEnoughEnergyPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::RestoreTime, &Self::IsFull>();
    type.Inject<&Self::_energyService>();
}

std::string NotEnoughEnergyPopupViewModel::FormatRestoreTime(int seconds) {
    // Exactly 60 still counts as seconds and gives "60 seconds", while 125 gives "2 minutes 5
    // seconds".
    if (seconds <= SecondsPerMinute) {
        return Format("{0} seconds", seconds);
    }
    return Format("{0} minutes {1} seconds", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

void NotEnoughEnergyPopupViewModel::OnStart() {
    RestoreTime = FormatRestoreTime(_energyService->SecondsToReplenishEnergyPoint());
    // Points above the maximum count as full too. Like the time, this does not change while the
    // popup is open.
    IsFull = _energyService->CurrentEnergyPoints() >= _energyService->MaxEnergyPoints();
}

void UnlockGrindingActionPopupViewModel::Describe(TypeBuilder<UnlockGrindingActionPopupViewModel>& type) {
    using Self = UnlockGrindingActionPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::ActionName, &Self::Location, &Self::LocationName, &Self::Description,
                    &Self::OnClaimButtonPressed, &Self::Rewards>();
    type.Inject<&Self::_simActionService, &Self::_mapService, &Self::_screensNavigationService>();
}

void UnlockGrindingActionPopupViewModel::OnStart() {
    // The screen data carries only the id; everything shown is looked up from it.
    const auto activity =
        _simActionService->GetActionData(GetScreenData<UnlockGrindingActionPopupViewModelData>()->ActionId);
    ActionName = activity->Name;
    Location = activity->LocationId;
    LocationName = Places::NameOf(*_mapService, activity->LocationId);
    Description = activity->Description;
    // This only appends, so it counts on `Rewards` being empty when the popup starts.
    AddRewardsOf(activity->RewardsToDisplay(), *Rewards);
}

void UnlockGrindingActionPopupViewModel::Claim() {
    // The popup is closed first, then the activity's location is opened.
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
    Places::OpenLocation(*_screensNavigationService, Location);
}

} // namespace Duskmere
