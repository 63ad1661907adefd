/*
 * Wraps the whole run of the game so that a failure is shown to the player before it travels on.
 * The type of the exception picks the words around the cause, and the cause itself is the
 * exception's own message.
 */
#include "app/host/EndingFailure.h"

#include "platform/assets/Asset.h"
#include "platform/device/Files.h"
#include "platform/device/ProfileLock.h"
#include "platform/render/display/IDisplay.h"

#include <fmt/format.h>

namespace Duskmere {

using namespace Platform;

// The header's extern declaration lets other sources link to this; without it, a const at
// namespace scope would be private to this one.
const char EndingFailureTitle[] = "Duskmere cannot go on";

namespace {

/// What the player reads before the cause, and after it.
struct Framing {
    const char* Before;
    const char* After;
};

// The first match wins, and a derived type matches its base: an UnopenedSavedGameError is told as
// a DamagedFileError.
Framing FramingFor(const std::exception& failure) {
    if (dynamic_cast<const ProfileInUseError*>(&failure)) {
        return {"This game has to close, and it changed nothing.",
                "Close the other game first: two games on one profile would each save over the other."};
    }
    if (dynamic_cast<const DamagedFileError*>(&failure)) {
        return {"A file of yours is damaged, so the game has to close. Nothing was changed.",
                "Mend that file or put it back, and start the game again."};
    }
    if (dynamic_cast<const AssetError*>(&failure)) {
        return {"A file of the game's own is damaged, so it has to close. Nothing you have played is lost.",
                "Installing the game again mends it."};
    }
    return {"The game has to close, and nothing was changed.", "Start the game again once that is mended."};
}

/// The cause, which names the file, and what the player can do about it.
std::string DescribeEndingFailure(const std::exception& failure) {
    const Framing framing = FramingFor(failure);
    const std::string_view cause = failure.what();
    // "Cannot read a.json" gains a full stop, while "Is the disk full?" keeps its own ending.
    const bool isClosed = cause.ends_with('.') || cause.ends_with('!') || cause.ends_with('?');
    return fmt::format("{}\n\n{}{}\n\n{}", framing.Before, cause, isClosed ? "" : ".", framing.After);
}

} // namespace

void TellWhatEndsTheGame(IDisplay& display, const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& failure) {
        display.ShowFailure(EndingFailureTitle, DescribeEndingFailure(failure));
        // Rethrows the same exception object, so the caller still sees its real type.
        throw;
    }
}

} // namespace Duskmere
