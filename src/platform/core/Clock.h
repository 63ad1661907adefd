#pragma once

#include "platform/core/Handle.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace Platform {

using Duration = std::chrono::nanoseconds;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// For a span that must not lose what lies below a millisecond, such as a countdown.
using PreciseUtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The one source of time. Any thread may use it.
class IClock {
public:
    virtual ~IClock() = default;

    /// The wall clock, which may jump.
    virtual PreciseUtcTime PreciseUtcNow() const = 0;
    /// The wall clock, cut to the millisecond.
    UtcTime UtcNow() const;

    /// Time since the clock was made; it never goes back.
    virtual Duration Elapsed() const = 0;

    /// Blocks a worker thread. False when it was asked to stop first.
    virtual bool SleepFor(Duration duration, std::stop_token stop) = 0;
};

class SystemClock final : public Object, public IClock {
public:
    PreciseUtcTime PreciseUtcNow() const override;
    Duration Elapsed() const override;
    bool SleepFor(Duration duration, std::stop_token stop) override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told, for tests and the driver.
class ManualClock final : public Object, public IClock {
public:
    explicit ManualClock(UtcTime start = UtcTime(std::chrono::seconds(1'800'000'000))) : _utcAtStart(start) {}

    PreciseUtcTime PreciseUtcNow() const override;
    Duration Elapsed() const override;
    bool SleepFor(Duration duration, std::stop_token stop) override;

    /// Moves time on and wakes the sleepers that are due.
    void Advance(Duration duration);

    /// Moves the wall clock alone.
    void SkipUtc(std::chrono::milliseconds duration);

    /// How many threads sleep towards a time that has not come.
    int SleeperCount() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable_any _moved;
    UtcTime _utcAtStart;
    Duration _elapsed{};
    std::vector<Duration> _deadlines;
};

/// Measures from its creation or its last restart.
class Stopwatch {
public:
    explicit Stopwatch(Handle<IClock> clock) : _clock(std::move(clock)), _start(_clock->Elapsed()) {}

    void Restart() { _start = _clock->Elapsed(); }
    std::int64_t ElapsedMilliseconds() const;

private:
    Handle<IClock> _clock;
    Duration _start;
};

} // namespace Platform
