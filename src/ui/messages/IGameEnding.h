#pragma once

#include <exception>

namespace Duskmere {

/// Ends the game at once with a cause, for a failure that not even the message popup can tell the player about: the
/// host tells it in the system's own message box, prints it and exits with a failure, where the window would otherwise
/// stay blank for ever.
class IGameEnding {
public:
    virtual ~IGameEnding() = default;

    virtual void Fail(std::exception_ptr failure) = 0;
};

} // namespace Duskmere
