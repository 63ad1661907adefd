/*
 * Reports a failure that the game cannot survive: it logs the cause, then shows a final message
 * that closes the game, and falls back to failing outright if that message throws.
 */
#include "app/boot/ShellFailureNotice.h"

#include "app/host/GameClosing.h"
#include "platform/core/Log.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

namespace Duskmere {

ShellFailureNotice::ShellFailureNotice(Handle<IGenericMessagePopupQueue> messages, Handle<GameClosing> closing)
    : _messages(std::move(messages)), _closing(std::move(closing)) {}

void ShellFailureNotice::Report(std::exception_ptr failure) {
    // Sets the flag and reads its old value in one step, so a second report returns before it logs
    // anything.
    if (std::exchange(_hasReported, true)) {
        return;
    }
    Log::Exception(failure);
    try {
        _messages->PushFinalMessage(
            "Duskmere cannot go on",
            "A file that the game needs is damaged, so it has to close. Nothing you have played "
            "is lost: installing the game again mends it.",
            [closing = _closing] { closing->Close(); });
    } catch (const std::exception& unshown) {
        Log::Error(std::string("Not even the message could show: ") + unshown.what());
        _closing->Fail(std::move(failure));
    }
}

} // namespace Duskmere
