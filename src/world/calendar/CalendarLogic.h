#pragma once

#include "world/calendar/CalendarUserData.h"

namespace Duskmere {

/// The order of the slots and of the days, which no configuration changes.
struct CalendarConfiguration {
    std::vector<TimeOfDay> TimeOfDayConfiguration{TimeOfDay::DAY, TimeOfDay::NIGHT, TimeOfDay::DUSKMERE};
    std::vector<DayOfTheWeek> DayOfTheWeekConfiguration{
        DayOfTheWeek::MONDAY, DayOfTheWeek::TUESDAY,  DayOfTheWeek::WEDNESDAY, DayOfTheWeek::THURSDAY,
        DayOfTheWeek::FRIDAY, DayOfTheWeek::SATURDAY, DayOfTheWeek::SUNDAY};
};

/// Steps the saved moment through the week. From a slot or day that it does not know, it steps to the first.
class CalendarLogic {
public:
    explicit CalendarLogic(CalendarUserData& userData) : _userData(userData) {}

    void AdvanceTime();
    void AdvanceDay();
    int GetDayOfTheWeekIndex(const DayOfTheWeek& day) const;
    DayOfTheWeek GetDayOfTheWeekFromIndex(int index) const;
    /// The index of the last day.
    int GetDayOfTheWeekCount() const;

private:
    CalendarUserData& _userData;
    CalendarConfiguration _configuration;
};

} // namespace Duskmere
