/*
 * Gathers the messages logged at error level from construction on, and filters them by the allowed
 * texts only when asked, so it does not matter whether the excuse or the error comes first. One
 * mutex guards both lists.
 */
#include "driver/LoggedErrors.h"

#include "platform/core/Log.h"

namespace Duskmere::Driving {

using namespace Platform;

// The subscription is the last field, so it starts once the mutex and the lists exist, and ends
// before they go.
LoggedErrors::LoggedErrors()
    : _listening(Log::Subscribe([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) {
              const std::scoped_lock lock(_mutex);
              _errors.emplace_back(message);
          }
      })) {}

void LoggedErrors::Allow(std::string text) {
    const std::scoped_lock lock(_mutex);
    _allowed.push_back(std::move(text));
}

std::vector<std::string> LoggedErrors::NotAllowed() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> errors = _errors;
    for (const std::string& text : _allowed) {
        std::erase_if(errors, [&](const std::string& error) { return error.find(text) != std::string::npos; });
    }
    return errors;
}

} // namespace Duskmere::Driving
