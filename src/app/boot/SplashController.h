#pragma once

#include "app/host/BackendConnection.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/login/ILoginService.h"
#include "platform/core/Clock.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Component.h"

namespace Duskmere {

class IGenericMessagePopupQueue;
class IUserDataSerializationService;
class SceneLoader;
class ShellFailureNotice;

/// Logs in behind the splash, and then opens the game. A failed login restarts the client, unless the backend asks for
/// a newer version. Content that the local backend refused is named instead, since no retry could mend it. A first game
/// scene that cannot be loaded (the terms, the bars, the hub) is a failure of the game itself.
class SplashController final : public Component {
public:
    static void Describe(TypeBuilder<SplashController>& type);

private:
    void OnStart() override { OpenGame().Forget(); }

    Task<> OpenGame();
    Task<bool> TryLogin();
    void RestartAfterFailedLogin(GameShouldRestart::RestartReason reason, std::string_view what,
                                 std::string detail = "");
    void AskForUpgrade(const std::string& storeUrl);
    void ShowContentDamage();

    int _minSplashTimeMiliseconds = 1000;
    Injected<ILoginService> _loginService;
    Injected<SceneLoader> _sceneLoader;
    Injected<IUserDataSerializationService> _userDataSerializationService;
    Injected<IGenericMessagePopupQueue> _genericMessagePopupQueue;
    Injected<IEventBus> _eventBus;
    Injected<IClock> _clock;
    Injected<IDevice> _device;
    Injected<ContentDamage> _contentDamage;
    Injected<ShellFailureNotice> _shellFailures;
};

} // namespace Duskmere
