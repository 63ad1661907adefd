#pragma once

#include "platform/core/Subscription.h"

#include <sys/resource.h>

namespace Platform::Testing {

/// A disk with no room left: while the token is held, no file can be written past that size. Unlike permissions, this
/// binds root too.
Subscription LimitFilesTo(rlim_t bytes);

} // namespace Platform::Testing
