#pragma once

#include "platform/core/Subscription.h"

#include <mutex>
#include <string>
#include <vector>

namespace Duskmere::Driving {

/// Remembers the errors that any thread logs, since one that nobody expected fails the run.
class LoggedErrors {
public:
    LoggedErrors();

    /// Excuses the errors that hold `text`, past and future.
    void Allow(std::string text);
    std::vector<std::string> NotAllowed() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowed;
    Platform::Subscription _listening;
};

} // namespace Duskmere::Driving
