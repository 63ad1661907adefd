#include "app/host/EndingFailure.h"

#include "platform/assets/Asset.h"
#include "platform/device/Files.h"
#include "platform/device/ProfileLock.h"
#include "platform/render/display/IDisplay.h"

#include <fmt/format.h>

namespace Duskmere {

using namespace Platform;

const char EndingFailureTitle[] = "Duskmere cannot go on";

namespace {

std::string AdviceFor(const std::exception& failure) {
    if (dynamic_cast<const ProfileInUseError*>(&failure)) {
        return "Close the other game first: two games on one profile would each save over the other.";
    }
    if (dynamic_cast<const DamagedFileError*>(&failure)) {
        return "Mend that file or put it back, and start the game again.";
    }
    if (dynamic_cast<const AssetError*>(&failure)) {
        return "A file of the game's own is damaged: installing the game again mends it.";
    }
    return "Start the game again once that is mended.";
}

} // namespace

void TellWhatEndsTheGame(IDisplay& display, const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& failure) {
        display.ShowFailure(EndingFailureTitle, DescribeEndingFailure(failure));
        throw;
    }
}

std::string DescribeEndingFailure(const std::exception& failure) {
    return fmt::format("The game has to close, and nothing was changed.\n\n{}.\n\n{}", failure.what(),
                       AdviceFor(failure));
}

} // namespace Duskmere
