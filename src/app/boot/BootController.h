#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "foundation/framework/attribution/IUAManager.h"
#include "platform/scene/Component.h"

namespace Platform {
class Renderer;
class Sprite;
} // namespace Platform

namespace Duskmere {

class SceneLoader;
class ShellFailureNotice;

/// The game's part of the boot scene: at every boot it starts attribution, reports the opening and loads the splash.
/// A start-up scene that cannot be loaded is a failure of the game itself.
class BootController final : public Component {
public:
    static void Describe(TypeBuilder<BootController>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> OpenSplash();

    /// Rasterised while the services are being built, so that the splash shows sooner.
    std::shared_ptr<Sprite> _splashPicture;
    Injected<Renderer> _renderer;
    Injected<SceneLoader> _sceneLoader;
    Injected<IUAManager> _uaManager;
    Injected<IEventTracker> _eventTracker;
    Injected<ShellFailureNotice> _shellFailures;
};

} // namespace Duskmere
