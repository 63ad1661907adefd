#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// For numbers that come from the backend, which may be anything.
namespace Platform {

/// The nearest value that an `int` can hold.
constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int left, int right) {
    return SaturateToInt(std::int64_t{left} + right);
}

} // namespace Platform
