#pragma once

#include <mutex>

namespace Platform {

/// The sound library picks its sample converters the first time that anything asks for one, and a thread that asks
/// meanwhile finds none: a sound read while the device opened, or on two threads at once, failed now and then with "No
/// conversion ... available". Whatever reads a sound or opens the device holds this, and the first to take it has the
/// converters picked before anyone goes on.
std::unique_lock<std::mutex> HoldSampleConverters();

} // namespace Platform
