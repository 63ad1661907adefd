#pragma once

#include "platform/core/Faults.h"
#include "platform/core/Subscription.h"

namespace Platform::Testing {

/// Fails what the text names ("SEAM:N[+][:KIND]", as the driver's --fail) while the token is held.
inline Subscription InjectFault(std::string_view plan) {
    Faults::Start(Faults::ReadPlan(plan));
    return Subscription([] { Faults::Stop(); });
}

} // namespace Platform::Testing
