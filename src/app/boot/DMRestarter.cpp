/*
 * Turns requests for a restart into one restart at a time. The handler for GameShouldRestart
 * detaches a coroutine that waits, drops the request if the stage says that it is already dealt
 * with, and otherwise either pushes the message for its reason or restarts directly. The stage
 * runs from Playing to RestartPending to LoggingInAgain, and a LoginDataEvent brings it back to
 * Playing.
 */
#include "app/boot/DMRestarter.h"

#include "app/boot/RestartReasonData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/Waits.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {

DMRestarter::DMRestarter(Handle<IAppRestarter> appRestarter, Handle<IEventBus> eventBus,
                         Handle<SceneLoader> sceneLoader, Handle<IGenericMessagePopupQueue> genericMessagePopupQueue,
                         Handle<RestartReasonData> restartReasonData)
    : _appRestarter(std::move(appRestarter)), _eventBus(std::move(eventBus)), _sceneLoader(std::move(sceneLoader)),
      _genericMessagePopupQueue(std::move(genericMessagePopupQueue)), _restartReasonData(std::move(restartReasonData)) {
}

void DMRestarter::Initialize() {
    _events = _eventBus->Subscribe<GameShouldRestart, LoginDataEvent>(this);
}

Task<> DMRestarter::OnEvent(GameShouldRestart event) {
    Log::Info(Format("Restarting the app because of {0}", NameOf(event.Reason)));
    TryShowRestartPopup(event.Reason, event.Detail).Forget();
    return {};
}

Task<> DMRestarter::OnEvent(LoginDataEvent) {
    // A login that arrives while a restart is pending leaves the stage alone, so a further request
    // still cannot push a second message.
    if (_stage == Stage::LoggingInAgain) {
        _stage = Stage::Playing;
    }
    return {};
}

Task<> DMRestarter::TryShowRestartPopup(RestartReason reason, std::string detail) {
    // Whoever asked gets to finish first, since a restart unloads it.
    co_await SwitchToMainThread();
    co_await NextFrame();
    // Judged after the waits, not before them: of two requests made in the same frame, the first
    // sets RestartPending below and the second then stops here.
    if (IsAlreadyHandled(reason)) {
        co_return;
    }
    _stage = Stage::RestartPending;
    if (const RestartReasonInfo* message = _restartReasonData->Messages.Find(reason)) {
        // A path holds no space, so it may break after any slash.
        const std::string shown = ReplaceAll(detail, "/", "/\u200B");
        _genericMessagePopupQueue->PushMessage(message->Title, Format(message->Text, shown),
                                               [self = Handle(this)] { self->Restart(); });
    } else {
        Restart();
    }
}

bool DMRestarter::IsAlreadyHandled(RestartReason reason) const {
    // Until the next login, an expired session can only be the one that was left behind.
    return _stage == Stage::RestartPending ||
           (_stage == Stage::LoggingInAgain && reason == RestartReason::SessionExpired);
}

void DMRestarter::Restart() {
    // Set before anything is unloaded, so that a SessionExpired judged from here on is dropped.
    // Other reasons, such as LoginError, still get through, which lets a failed second login
    // restart again.
    _stage = Stage::LoggingInAgain;
    _sceneLoader->UnloadAllScenes();
    _appRestarter->RestartApp();
}

} // namespace Duskmere
