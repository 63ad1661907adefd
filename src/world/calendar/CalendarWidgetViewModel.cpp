/*
 * Copies the calendar service's slot and day into two bound properties, on enabling and again on
 * each change notification. The event's content goes unread, so both paths share one refresh.
 */
#include "world/calendar/CalendarWidgetViewModel.h"

#include "platform/reflection/TypeBuilder.h"
#include "world/calendar/ICalendarService.h"

namespace Duskmere {

void CalendarWidgetViewModel::Describe(TypeBuilder<CalendarWidgetViewModel>& type) {
    using Self = CalendarWidgetViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::TimeOfDay, &Self::DayOfTheWeek>();
    type.Inject<&Self::_eventBus, &Self::_calendarService>();
}

void CalendarWidgetViewModel::OnEnable() {
    ViewModelBase::OnEnable();
    // Listening starts before the first read, so a change announced from here on brings another
    // refresh.
    _listening = _eventBus->Subscribe<CalendarChangeNotificationEvent>(this);
    Refresh();
}

Task<> CalendarWidgetViewModel::OnEvent(CalendarChangeNotificationEvent) {
    Refresh();
    return {};
}

void CalendarWidgetViewModel::Refresh() {
    TimeOfDay = _calendarService->GetTimeOfDay();
    DayOfTheWeek = _calendarService->GetDayOfTheWeek();
}

} // namespace Duskmere
