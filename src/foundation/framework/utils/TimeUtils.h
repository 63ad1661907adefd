/*
 * Turns system clock times into whole milliseconds or seconds. It rounds down and not towards
 * zero: half a second before 1970 gives -1 second, not 0.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace Tolvane::Weyrholt::Client {

namespace TimeUtils {

/// Milliseconds since the start of 1970, UTC.
template <class Duration>
std::int64_t ToTimestamp(std::chrono::sys_time<Duration> time) {
    return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}

template <class Duration>
std::int64_t ToUnixSeconds(std::chrono::sys_time<Duration> time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

} // namespace TimeUtils

} // namespace Tolvane::Weyrholt::Client
