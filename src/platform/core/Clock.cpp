/*
 * Tells the time from the system or from a clock moved by hand, and lets threads sleep on either.
 * The manual clock guards its elapsed time, its wall-clock base and its sleepers' deadlines with
 * one mutex. A sleeper records its deadline and waits until time is moved past it or a stop is
 * requested.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace Platform {

using std::chrono::duration_cast;
using std::chrono::floor;
using std::chrono::microseconds;
using std::chrono::milliseconds;

UtcTime IClock::UtcNow() const {
    return floor<milliseconds>(PreciseUtcNow());
}

PreciseUtcTime SystemClock::PreciseUtcNow() const {
    return floor<microseconds>(std::chrono::system_clock::now());
}

Duration SystemClock::Elapsed() const {
    return std::chrono::steady_clock::now() - _start;
}

bool SystemClock::SleepFor(Duration duration, std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate never holds, so a spurious wake-up does not end the sleep early.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

PreciseUtcTime ManualClock::PreciseUtcNow() const {
    const std::scoped_lock lock(_mutex);
    return _utcAtStart + floor<microseconds>(_elapsed);
}

Duration ManualClock::Elapsed() const {
    const std::scoped_lock lock(_mutex);
    return _elapsed;
}

bool ManualClock::SleepFor(Duration duration, std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // The deadline is absolute, so short advances add up: a sleep of 50 begun at 100 ends at 150.
    const Duration deadline = _elapsed + duration;
    _deadlines.push_back(deadline);
    _moved.wait(lock, stop, [&] { return _elapsed >= deadline; });
    // Removes a single entry, since another sleeper may hold an equal deadline.
    _deadlines.erase(std::ranges::find(_deadlines, deadline));
    return !stop.stop_requested();
}

void ManualClock::Advance(Duration duration) {
    const std::scoped_lock lock(_mutex);
    _elapsed += duration;
    if (std::ranges::any_of(_deadlines, [&](Duration deadline) { return deadline <= _elapsed; })) {
        _moved.notify_all();
    }
}

void ManualClock::SkipUtc(milliseconds duration) {
    const std::scoped_lock lock(_mutex);
    _utcAtStart += duration;
}

int ManualClock::SleeperCount() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_deadlines, [&](Duration deadline) { return deadline > _elapsed; }));
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return duration_cast<milliseconds>(_clock->Elapsed() - _start).count();
}

} // namespace Platform
