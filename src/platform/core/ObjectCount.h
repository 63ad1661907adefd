#pragma once

#include <cstddef>

namespace Platform {

/// How many `Object`s are in memory. A count that grows while the game goes in circles shows a leak.
std::size_t LiveObjectCount();

} // namespace Platform
