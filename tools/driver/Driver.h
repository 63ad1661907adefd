#pragma once

#include "driver/Player.h"
#include "driver/Session.h"
#include "platform/json/Json.h"

namespace Duskmere::Driving {

class LoggedErrors;

/// Starts the game and carries out the commands of a script.
class Driver {
public:
    Driver(const SessionOptions& options, LoggedErrors& errors);

    Session& GetSession() { return _session; }

    /// False for a blank line and for a comment, which begins with "#".
    static bool IsCommand(std::string_view line);

    /// The answer has "ok", and "error" when that is false.
    Platform::Json Execute(std::string_view line);

private:
    void PerformBare(std::string_view name, Platform::Json& answer);
    void Perform(std::string_view name, std::string_view argument);
    void Swipe(std::string_view directionAndWhat);
    void Send(Platform::DisplayEvent event);
    void TakeShot(const std::filesystem::path& file);

    LoggedErrors& _errors;
    Session _session;
    Player _player;
};

} // namespace Duskmere::Driving
