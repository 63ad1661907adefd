#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "foundation/framework/attribution/IUAManager.h"
#include "platform/scene/Component.h"

namespace Duskmere {

class SceneLoader;

/// The game's part of the boot scene: at every boot it starts attribution, reports the opening and loads the splash.
class BootController final : public Component {
public:
    static void Describe(TypeBuilder<BootController>& type);

private:
    void OnStart() override;

    Injected<SceneLoader> _sceneLoader;
    Injected<IUAManager> _uaManager;
    Injected<IEventTracker> _eventTracker;
};

} // namespace Duskmere
