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

void UnreadableSettingsNotice::Initialize() {
    if (const auto file = _settings->UnreadableFile()) {
        ShowMessage(file->string()).Forget();
    }
}

Task<> UnreadableSettingsNotice::ShowMessage(std::string file) {
    // The message goes over the first screen, not before it.
    co_await NextFrame();
    _genericMessagePopupQueue->PushMessage(
        "Settings damaged",
        Format("The game's settings could not be read, so nothing was changed, and the game will forget its settings "
               "when it closes. They lie in {0}.",
               // A path holds no space, so it may break after any slash.
               ReplaceAll(file, "/", "/\u200B")));
}

} // namespace Duskmere
