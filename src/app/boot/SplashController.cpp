#include "app/boot/SplashController.h"

#include "app/boot/ShellFailureNotice.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {

void SplashController::Describe(TypeBuilder<SplashController>& type) {
    using Self = SplashController;
    type.Base<Component>();
    type.Fields<&Self::_minSplashTimeMiliseconds>();
    type.Inject<&Self::_loginService, &Self::_sceneLoader, &Self::_userDataSerializationService,
                &Self::_genericMessagePopupQueue, &Self::_eventBus, &Self::_clock, &Self::_device,
                &Self::_shellFailures>();
}

Task<> SplashController::OpenGame() {
    const Stopwatch stopwatch(_clock);
    if (!co_await TryLogin()) {
        co_return;
    }
    const auto timeLeft = std::max<std::int64_t>(0, _minSplashTimeMiliseconds - stopwatch.ElapsedMilliseconds());
    try {
        co_await _sceneLoader->LoadGameScene(timeLeft, /*enableUI=*/true);
    } catch (const std::exception&) {
        _shellFailures->Report(std::current_exception());
        co_return;
    }
    _userDataSerializationService->StartBackgroundSerializer();
}

Task<bool> SplashController::TryLogin() {
    try {
        co_await _loginService->Login();
        co_return true;
    } catch (const ForcedUpgradeException& upgrade) {
        AskForUpgrade(upgrade.StoreUrl);
        Log::Exception(std::current_exception());
    } catch (const NoRoomToLogInException&) {
        _eventBus->DispatchSync(GameShouldRestart(RestartReason::NoRoomToLogIn));
        Log::Error("The backend had no room to store the login");
        Log::Exception(std::current_exception());
    } catch (const UnreadableLoginReplyError&) {
        _eventBus->DispatchSync(GameShouldRestart(RestartReason::UnreadableLoginReply));
        Log::Error("The server's reply to the login could not be read");
        Log::Exception(std::current_exception());
    } catch (const std::exception&) {
        _eventBus->DispatchSync(GameShouldRestart(RestartReason::LoginError));
        Log::Error("An error occured while trying to log in with the server. Please check your internet connection");
        Log::Exception(std::current_exception());
    }
    co_return false;
}

void SplashController::AskForUpgrade(const std::string& storeUrl) {
    // The device refuses an address that is neither a web page's nor a store's.
    const auto openStore = [device = _device, storeUrl] { LogFailures([&] { device->OpenUrl(storeUrl); }); };
    _genericMessagePopupQueue->PushMessage("Old version installed", "Update your version to continue playing",
                                           openStore);
}

} // namespace Duskmere
