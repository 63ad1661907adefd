/*
 * Declares the calendar service, which owns the saved moment and the logic that steps it. The
 * getters read `_userData` directly, and `_logic` works on the same object by reference, so a step
 * is visible to them at once. Time moves only through the private `AdvanceTime` and the public
 * `SkipDay`, and both announce the change.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"
#include "world/actions/SimActionEvents.h"
#include "world/calendar/CalendarEvents.h"
#include "world/calendar/CalendarLogic.h"
#include "world/calendar/ICalendarService.h"

namespace Duskmere {

class IGameConsoleService;

/// Moves time on by one slot for each finished action and each request, and announces every change.
class CalendarService final : public Object,
                              public ICalendarService,
                              public IDisposable,
                              IEventListener<RequestTimeOfDayAdvanceEvent>,
                              IEventListener<SimActionDoneEvent>,
                              IEventListener<LoginDataEvent> {
public:
    CalendarService(Handle<IEventBus> eventBus, Handle<IGameConsoleService> consoleService,
                    Handle<IUserDataSerializationService> serialization);

    TimeOfDay GetTimeOfDay() const override { return _userData.CurrentTimeOfDay; }
    DayOfTheWeek GetDayOfTheWeek() const override { return _userData.CurrentDayOfTheWeek; }
    // Gives -1 for a day that is not in the configured week.
    int GetDayOfTheWeekIndex(const DayOfTheWeek& dayOfTheWeek) const override {
        return _logic.GetDayOfTheWeekIndex(dayOfTheWeek);
    }
    DayOfTheWeek GetDayOfTheWeekFromIndex(int index) const override { return _logic.GetDayOfTheWeekFromIndex(index); }
    // Returns the last valid index, 6 for seven days, so a loop over the days must include it.
    int DayOfTheWeekCount() const override { return _logic.GetDayOfTheWeekCount(); }
    void SkipDay() override;

    void Dispose() override;

private:
    Task<> OnEvent(RequestTimeOfDayAdvanceEvent event) override;
    Task<> OnEvent(SimActionDoneEvent event) override;
    Task<> OnEvent(LoginDataEvent event) override;

    void AdvanceTime();
    void AnnounceChangeFrom(const TimeOfDay& timeOfDay, const DayOfTheWeek& day);

    Handle<IEventBus> _eventBus;
    Handle<IGameConsoleService> _consoleService;
    // One subscription covers both the advance request and the finished action.
    Subscription _advancing;
    Subscription _login;
    CalendarUserData _userData;
    // Bound to `_userData` by reference, so it is declared after it and is destroyed first.
    CalendarLogic _logic{_userData};
};

} // namespace Duskmere
