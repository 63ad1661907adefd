/*
 * Steps the saved time slot and day through the configured lists, both of which wrap around at
 * their end. It changes the user data in place and tells no one; announcing the change is left to
 * the caller.
 */
#include "world/calendar/CalendarLogic.h"

namespace Duskmere {
namespace {

template <class Id>
int IndexOf(const std::vector<Id>& ids, const Id& id) {
    const auto found = std::ranges::find(ids, id);
    // The -1 for an unknown id is relied on: adding 1 gives index 0, the first entry.
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

} // namespace

void CalendarLogic::AdvanceTime() {
    const auto& slots = _configuration.TimeOfDayConfiguration;
    const int next = IndexOf(slots, _userData.CurrentTimeOfDay) + 1;
    // From DUSKMERE, at index 2, `next` is 3, so the day moves on and 3 % 3 gives DAY.
    if (next == std::ssize(slots)) {
        AdvanceDay();
    }
    _userData.CurrentTimeOfDay = slots[next % std::ssize(slots)];
}

void CalendarLogic::AdvanceDay() {
    const auto& days = _configuration.DayOfTheWeekConfiguration;
    _userData.CurrentDayOfTheWeek = days[(IndexOf(days, _userData.CurrentDayOfTheWeek) + 1) % std::ssize(days)];
}

int CalendarLogic::GetDayOfTheWeekIndex(const DayOfTheWeek& day) const {
    return IndexOf(_configuration.DayOfTheWeekConfiguration, day);
}

DayOfTheWeek CalendarLogic::GetDayOfTheWeekFromIndex(int index) const {
    // The count is the last index, 6 for seven days, so 6 is still accepted and 7 throws.
    if (index < 0 || index > GetDayOfTheWeekCount()) {
        throw ArgumentOutOfRangeError(fmt::format("There is no day of the week at index {}", index));
    }
    return _configuration.DayOfTheWeekConfiguration[index];
}

int CalendarLogic::GetDayOfTheWeekCount() const {
    return static_cast<int>(_configuration.DayOfTheWeekConfiguration.size()) - 1;
}

} // namespace Duskmere
