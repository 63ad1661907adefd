#pragma once

#include "foundation/game/EventBase.h"
#include "foundation/game/ids/WorldIds.h"

namespace Duskmere {

/// Time has moved on.
struct CalendarChangeNotificationEvent : EventBase {
    TimeOfDay PrevTimeOfDay;
    TimeOfDay CurrentTimeOfDay;
    DayOfTheWeek PrevDayOfWeek;
    DayOfTheWeek CurrentDayOfTheWeek;

    bool IsNewDayOfWeek() const { return PrevDayOfWeek != CurrentDayOfTheWeek; }
};

/// Asks the calendar to move one slot forward.
struct RequestTimeOfDayAdvanceEvent : EventBase {};

} // namespace Duskmere
