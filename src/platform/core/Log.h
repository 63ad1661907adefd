#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Subscription.h"

#include <string_view>

namespace Platform {

enum class LogLevel { Debug, Info, Warning, Error };

/// The client's log, on standard error. Any thread may write.
namespace Log {

void Write(LogLevel level, std::string_view message);
void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Logs a failure as an error. A cancellation is no failure, and is passed over.
void Exception(const std::exception_ptr& failure);
void Exception(const std::exception& failure);

/// Hears every message, on the thread that wrote it.
Subscription Subscribe(std::function<void(LogLevel, std::string_view)> listener);

/// Messages below this level are not printed, though listeners still hear them. It starts at `Info`.
void SetPrintedLevel(LogLevel level);

} // namespace Log

/// Runs `action`; a failure is logged and goes no further.
template <class Action>
void LogFailures(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Platform
