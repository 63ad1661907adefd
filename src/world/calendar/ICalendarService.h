#pragma once

#include "foundation/game/ids/WorldIds.h"

namespace Duskmere {

/// The in-game week: seven days of three time slots each.
class ICalendarService {
public:
    virtual ~ICalendarService() = default;

    virtual TimeOfDay GetTimeOfDay() const = 0;
    virtual DayOfTheWeek GetDayOfTheWeek() const = 0;
    /// Monday is 0, and an unknown day -1.
    virtual int GetDayOfTheWeekIndex(const DayOfTheWeek& dayOfTheWeek) const = 0;
    /// Throws `ArgumentOutOfRangeError` outside the week.
    virtual DayOfTheWeek GetDayOfTheWeekFromIndex(int index) const = 0;
    /// The index of the last day: 6, not 7.
    virtual int DayOfTheWeekCount() const = 0;
    /// Moves to the first slot of the next day.
    virtual void SkipDay() = 0;
};

} // namespace Duskmere
