#pragma once

#include "platform/core/Object.h"
#include "ui/messages/IGameEnding.h"

#include <exception>

namespace Duskmere {

class Game;

/// Lets the game close itself, when it cannot go on. Either way it closes at the end of the frame.
class GameClosing final : public Platform::Object, public IGameEnding {
public:
    explicit GameClosing(Game& game) : _game(game) {}

    /// As the window's button does.
    void Close();

    /// The host then ends with `failure`, as with one that escapes it: told in the system's message box, printed on
    /// standard error, and a failed exit.
    /// A later failure of the same frame stands: it comes from whoever caught the earlier one, and knows its cause.
    void Fail(std::exception_ptr failure) override;

private:
    Game& _game;
};

} // namespace Duskmere
