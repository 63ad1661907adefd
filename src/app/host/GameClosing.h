#pragma once

#include "platform/core/Object.h"

#include <exception>

namespace Duskmere {

class Game;

/// Lets the game close itself, when it cannot go on. Either way it closes at the end of the frame.
class GameClosing final : public Platform::Object {
public:
    explicit GameClosing(Game& game) : _game(game) {}

    /// As the window's button does.
    void Close();

    /// The host then ends with `failure`, as with one that escapes it: printed on standard error, and a failed exit.
    void Fail(std::exception_ptr failure);

private:
    Game& _game;
};

} // namespace Duskmere
