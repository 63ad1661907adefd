/*
 * Both ways of closing go through `Game::CloseAfterFrame`; a null failure means an ordinary close.
 */
#include "app/host/GameClosing.h"

#include "app/host/Game.h"

namespace Duskmere {

void GameClosing::Close() {
    _game.CloseAfterFrame(nullptr);
}

void GameClosing::Fail(std::exception_ptr failure) {
    _game.CloseAfterFrame(std::move(failure));
}

} // namespace Duskmere
