#pragma once

#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class ICalendarService;
class IScreensNavigationService;

/// Offers to sleep through the rest of the day.
class GoToSleepPopupViewModel final : public ViewModelBase {
public:
    CommandProperty GoToSleepPressedCommand{this, "GoToSleepPressedCommand", &GoToSleepPopupViewModel::GoToSleep};

    static void Describe(TypeBuilder<GoToSleepPopupViewModel>& type);

private:
    void GoToSleep();

    Injected<ICalendarService> _calendarService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
