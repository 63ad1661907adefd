#pragma once

#include <functional>

namespace Platform {
class IDisplay;
}

namespace Duskmere {

/// Runs `play`, the whole of a game. A failure that ends it, whether the game could draw nothing yet or its own message
/// could not show, is told on `display`, which returns once the player has read it; the failure then goes on to the
/// host, which prints it and exits with a failure.
void TellWhatEndsTheGame(Platform::IDisplay& display, const std::function<void()>& play);

/// The title of that message.
extern const char EndingFailureTitle[];

} // namespace Duskmere
