#pragma once

#include "platform/core/Errors.h"

namespace Platform {

/// A failure that was logged, and told to the player, where it arose. It still unwinds whoever was waiting on the
/// operation, but they have nothing to add: the log passes it over.
class ReportedError : public Error {
public:
    using Error::Error;
};

/// Whether it is a `ReportedError`.
bool WasReported(const std::exception_ptr& failure);

} // namespace Platform
