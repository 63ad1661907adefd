/*
 * Asks the settings store at start-up whether its file was unreadable and, if so, queues one
 * message that names the file. It subscribes to nothing, so what the store knows when Initialize
 * runs decides what is told.
 */
#include "app/boot/UnreadableSettingsNotice.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/device/SettingsStore.h"
#include "platform/tasks/Waits.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

namespace Duskmere {

UnreadableSettingsNotice::UnreadableSettingsNotice(Handle<ISettingsStore> settings,
                                                   Handle<IGenericMessagePopupQueue> genericMessagePopupQueue)
    : _settings(std::move(settings)), _genericMessagePopupQueue(std::move(genericMessagePopupQueue)) {}

namespace {

/// A path holds no space, so it may break after any slash.
std::string Breakable(const std::filesystem::path& file) {
    // Puts a zero-width space after each slash, so "/home/a" gains two invisible places where a
    // line may wrap.
    return ReplaceAll(file.string(), "/", "/\u200B");
}

} // namespace

void UnreadableSettingsNotice::Initialize() {
    // At most one message is shown: a file left in place takes precedence over one set aside, and
    // with neither the player is told nothing.
    if (const auto file = _settings->UnreadableFile()) {
        ShowMessage(Format("The game's settings could not be read, so nothing was changed, and the game will forget "
                           "its settings when it closes. They lie in {0}.",
                           Breakable(*file)))
            .Forget();
    } else if (const auto aside = _settings->SetAsideFile()) {
        ShowMessage(Format("The game's settings could not be read, so they were set aside as {0}, and the game starts "
                           "with new ones. Your saved game is not among them.",
                           Breakable(*aside)))
            .Forget();
    }
}

// Takes the text by value, since the coroutine is detached and still needs it a frame after
// Initialize has returned.
Task<> UnreadableSettingsNotice::ShowMessage(std::string text) {
    // The message goes over the first screen, not before it.
    co_await NextFrame();
    _genericMessagePopupQueue->PushMessage("Settings damaged", text);
}

} // namespace Duskmere
