#pragma once

#include <exception>

namespace Duskmere {

/// Tells the player that the game cannot go on, since something that every game needs could not be read, and closes
/// the game after OK. Its message takes the place of those that the failure has already put up.
class IShellFailures {
public:
    virtual ~IShellFailures() = default;

    virtual void Report(std::exception_ptr failure) = 0;
};

} // namespace Duskmere
