#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace Brindle::DataBinding {

/// Logs a fault together with the node or component that it concerns, and where that is written.
void LogFault(std::string_view message, const Object* context, LogLevel level = LogLevel::Error);

/// Warns of a notification from another object than the bound one.
void LogInvalidSender(const Object& sender);

} // namespace Brindle::DataBinding
