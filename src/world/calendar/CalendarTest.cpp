/*
 * Drives the calendar from a scene component by sending advance requests over the bus, so each
 * step takes the same path as a real request.
 */
#include "world/calendar/CalendarTest.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/Waits.h"
#include "world/calendar/CalendarEvents.h"

namespace Duskmere {

void CalendarTest::Describe(TypeBuilder<CalendarTest>& type) {
    type.Base<Component>();
    type.Fields<&CalendarTest::_timeBetweenAdvances>();
    type.Inject<&CalendarTest::_eventBus>();
}

Task<> CalendarTest::KeepAdvancing() {
    while (true) {
        // The first request goes out before any delay. At the default 0.2 seconds, the 21 slots of
        // a week take about 4.2 seconds.
        _eventBus->DispatchSync(RequestTimeOfDayAdvanceEvent{});
        co_await DelaySeconds(_timeBetweenAdvances);
    }
}

} // namespace Duskmere
