#pragma once

#include "foundation/game/EventBase.h"
#include "platform/core/Clock.h"

namespace Duskmere {

/// One entry of the in-app log.
struct LogData {
    enum class LogLevel { Info, Warning, Error };

    std::string Message;
    LogLevel Level = LogLevel::Info;
    UtcTime When;
};

struct LogsChanged : EventBase {};
struct ExceptionRaised : EventBase {};

/// The log that the debug console shows.
class ILogsService {
public:
    virtual ~ILogsService() = default;

    virtual const std::vector<LogData>& Logs() const = 0;
};

} // namespace Duskmere
