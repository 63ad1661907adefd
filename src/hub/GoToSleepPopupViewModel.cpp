/*
 * Ends the day at the press of the popup's button, through the calendar, and then closes the
 * popup.
 */
#include "hub/GoToSleepPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/calendar/ICalendarService.h"

namespace Duskmere {

void GoToSleepPopupViewModel::Describe(TypeBuilder<GoToSleepPopupViewModel>& type) {
    using Self = GoToSleepPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::GoToSleepPressedCommand>();
    type.Inject<&Self::_calendarService, &Self::_screensNavigationService>();
}

void GoToSleepPopupViewModel::GoToSleep() {
    // Comes before the pop, so if skipping the day throws, the popup stays open.
    _calendarService->SkipDay();
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
}

} // namespace Duskmere
