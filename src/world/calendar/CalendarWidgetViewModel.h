/*
 * Declares a view model that mirrors the calendar service for as long as it is enabled.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "ui/screens/ViewModelBase.h"
#include "world/calendar/CalendarEvents.h"

namespace Duskmere {

class ICalendarService;

/// Shows the present slot and day.
class CalendarWidgetViewModel final : public ViewModelBase, IEventListener<CalendarChangeNotificationEvent> {
public:
    // Inside the class this member hides the type of the same name, hence the qualified type here
    // and on the next property.
    Property<Duskmere::TimeOfDay> TimeOfDay{this, "TimeOfDay"};
    Property<Duskmere::DayOfTheWeek> DayOfTheWeek{this, "DayOfTheWeek"};

    static void Describe(TypeBuilder<CalendarWidgetViewModel>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _listening.Reset(); }
    Task<> OnEvent(CalendarChangeNotificationEvent event) override;
    void Refresh();

    Injected<IEventBus> _eventBus;
    Injected<ICalendarService> _calendarService;
    // Held from enabling to disabling.
    Subscription _listening;
};

} // namespace Duskmere
