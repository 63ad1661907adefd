/*
 * Moves the game's time on and tells the bus about it. A finished action, a request event and the
 * console command all lead to `AdvanceTime`, which remembers the old moment, lets `_logic` change
 * `_userData`, and dispatches both moments in one event. Logging in replaces the moment without
 * such an event.
 */
#include "world/calendar/CalendarService.h"

#include "foundation/game/console/IGameConsoleService.h"

namespace Duskmere {
namespace {

constexpr char AdvanceCommand[] = "advance_time_of_day";

} // namespace

CalendarService::CalendarService(Handle<IEventBus> eventBus, Handle<IGameConsoleService> consoleService,
                                 Handle<IUserDataSerializationService> serialization)
    : _eventBus(std::move(eventBus)), _consoleService(std::move(consoleService)),
      _advancing(_eventBus->Subscribe<RequestTimeOfDayAdvanceEvent, SimActionDoneEvent>(this)),
      _login(_eventBus->Subscribe<LoginDataEvent>(this)), _userData(*serialization) {
    const auto advance = [self = Handle(this)](const std::string&) { self->AdvanceTime(); };
    // The same name is used in `Dispose` to remove the command.
    _consoleService->AddCheatCommand(AdvanceCommand, advance, "Advance to the next tim of day", AdvanceCommand);
}

void CalendarService::AdvanceTime() {
    // The old slot and day are copied before the step, because the getters read the data that it
    // changes.
    const TimeOfDay timeOfDay = GetTimeOfDay();
    const DayOfTheWeek day = GetDayOfTheWeek();
    _logic.AdvanceTime();
    AnnounceChangeFrom(timeOfDay, day);
}

void CalendarService::SkipDay() {
    const TimeOfDay timeOfDay = GetTimeOfDay();
    const DayOfTheWeek day = GetDayOfTheWeek();
    // Steps slot by slot until the day changes, so it ends in the new day's first slot. From
    // Monday NIGHT it takes two steps, by way of DUSKMERE to Tuesday DAY, and announces them as
    // one change.
    while (GetDayOfTheWeek() == day) {
        _logic.AdvanceTime();
    }
    AnnounceChangeFrom(timeOfDay, day);
}

void CalendarService::AnnounceChangeFrom(const TimeOfDay& timeOfDay, const DayOfTheWeek& day) {
    _eventBus->DispatchSync(CalendarChangeNotificationEvent{.PrevTimeOfDay = timeOfDay,
                                                            .CurrentTimeOfDay = GetTimeOfDay(),
                                                            .PrevDayOfWeek = day,
                                                            .CurrentDayOfTheWeek = GetDayOfTheWeek()});
}

Task<> CalendarService::OnEvent(RequestTimeOfDayAdvanceEvent) {
    AdvanceTime();
    return {};
}

Task<> CalendarService::OnEvent(SimActionDoneEvent) {
    AdvanceTime();
    return {};
}

/// Unlike the other features, the calendar reloads at every login.
Task<> CalendarService::OnEvent(LoginDataEvent event) {
    event.ReadSavedState(CalendarUserData::SaveKey, [this](const Json& saved) { _userData.Deserialize(saved); });
    return {};
}

void CalendarService::Dispose() {
    // The command's callback holds a handle to this service and could still move time if it stayed
    // registered.
    _consoleService->RemoveCheatCommand(AdvanceCommand);
    _userData.Dispose();
    _advancing.Reset();
    _login.Reset();
}

} // namespace Duskmere
