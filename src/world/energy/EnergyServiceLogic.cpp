/*
 * Turns elapsed time into points and handles spending, both around the time when the current
 * interval began. A refresh pays out whole intervals up to the cap and moves that time forward;
 * spending from a full stock restarts it. Either sends an event after the inventory has changed.
 */
#include "world/energy/EnergyServiceLogic.h"

#include "platform/core/Saturating.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere {

EnergyServiceLogic::EnergyServiceLogic(EnergyServiceData& data, const EnergyServiceConfiguration& configuration,
                                       Handle<IDateProvider> dateProvider, Handle<IEventBus> eventBus)
    : _data(data), _configuration(configuration), _dateProvider(std::move(dateProvider)),
      _eventBus(std::move(eventBus)) {}

void EnergyServiceLogic::RefreshEnergyPoints() {
    const int missing = MissingPoints();
    if (missing <= 0) {
        return;
    }
    const std::chrono::seconds interval(std::max(0, _configuration.SecondsToReplenishOnePoint));
    const auto waited = _dateProvider->GetTimestamp() - _data.LastEnergyAddition;
    // A zero interval, which a negative setting also becomes, fills everything at once and avoids
    // a division by zero.
    const std::int64_t intervalsPassed = interval.count() > 0 ? waited / interval : missing;
    // The lower bound covers a clock that was set back, where the wait is negative.
    if (const int earned = static_cast<int>(std::clamp<std::int64_t>(intervalsPassed, 0, missing)); earned > 0) {
        // Moves by the intervals paid for, not to the present, so a part interval is kept. With 5
        // s per point, 17 s waited and 10 missing, 3 points come and the clock moves 15 s, leaving
        // 2 s towards the next.
        _data.LastEnergyAddition += earned * interval;
        _data.AddEnergyPoints(earned);
        _eventBus->DispatchSync(EnergyChangedEvent{});
    }
}

void EnergyServiceLogic::ConsumeEnergyPoints(int amount) {
    // Time spent at the cap earns nothing.
    if (IsFull()) {
        _data.LastEnergyAddition = _dateProvider->GetTimestamp();
    }
    if (amount > 0) {
        // Must follow the check for a full stock, which reads the amount before spending. If this
        // throws, no event goes out.
        _data.RemoveEnergyPoints(amount);
        _eventBus->DispatchSync(EnergyChangedEvent{});
    }
}

int EnergyServiceLogic::SecondsToReplenishEnergyPoint() const {
    if (IsFull()) {
        return 0;
    }
    // Whole seconds, and one more for a whole millisecond beyond them: 4.0005 s left shows as 4.
    const auto left = NextAddition() - _dateProvider->GetPreciseTimestamp();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left - seconds);
    // With 4.2 s left, 4 whole seconds and 200 ms give 5.
    return static_cast<int>(seconds.count() + (milliseconds.count() > 0 ? 1 : 0));
}

int EnergyServiceLogic::MissingPoints() const {
    // Subtracts in 64 bits so that extreme values can't overflow. Holding 30 with a cap of 25
    // gives -5, which counts as full.
    return SaturateToInt(std::int64_t{_configuration.MaxEnergyPoints} - _data.CurrentEnergyPoints());
}

UtcTime EnergyServiceLogic::NextAddition() const {
    return _data.LastEnergyAddition + std::chrono::seconds(_configuration.SecondsToReplenishOnePoint);
}

} // namespace Duskmere
