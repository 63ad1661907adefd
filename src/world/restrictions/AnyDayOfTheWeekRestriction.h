/*
 * Provides a restriction that compares the calendar's current day with a fixed list. The day is
 * read on each call, so the answer changes as the calendar moves on.
 */
#pragma once

#include "foundation/game/restrictions/IRestriction.h"
#include "platform/core/Handle.h"
#include "world/calendar/ICalendarService.h"

namespace Duskmere {

/// Holds on the listed days.
class AnyDayOfTheWeekRestriction final : public IRestriction {
public:
    static constexpr char TYPE[] = "Any Day of the Week";

    AnyDayOfTheWeekRestriction(Handle<ICalendarService> calendarService, std::vector<DayOfTheWeek> daysOfTheWeek)
        : _calendarService(std::move(calendarService)), _daysOfTheWeek(std::move(daysOfTheWeek)) {}

    const std::vector<DayOfTheWeek>& DaysOfTheWeek() const { return _daysOfTheWeek; }

    bool IsFulfilled() const override {
        // An empty list never holds, and a day listed twice counts the same as once.
        return std::ranges::count(_daysOfTheWeek, _calendarService->GetDayOfTheWeek()) > 0;
    }
    std::string RestrictionType() const override { return TYPE; }

private:
    Handle<ICalendarService> _calendarService;
    std::vector<DayOfTheWeek> _daysOfTheWeek;
};

} // namespace Duskmere
