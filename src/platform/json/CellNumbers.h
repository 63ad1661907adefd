#pragma once

#include "platform/json/Json.h"

#include <cstdint>

namespace Platform {

// How a cell of a table reads as a number: a JSON number or its text, as spreadsheets write them, without locale. The
// check of a table and the readers of its rows read numbers through these alone, so that a row which the one takes,
// the other reads.

/// 62, 62.0 and "62"; not 62.5, "62.0", true or "". `T` is `int` or `std::int64_t`.
template <class T = int>
std::optional<T> ReadWholeNumber(const Json& cell);

/// 1.5, "1.5" and 2; not true or "".
std::optional<float> ReadNumber(const Json& cell);

} // namespace Platform
