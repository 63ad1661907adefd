#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class SceneLoader;

/// Starts the game scene, or a battle to try out, from a control that an asset wires to it.
class SceneLauncher : public Component {
public:
    static void Describe(TypeBuilder<SceneLauncher>& type);

    void LoadMainMenu();
    void LoadBattle();

private:
    Injected<SceneLoader> _sceneLoader;
};

/// Goes to the game scene when the timeline of its node has had its time.
class TimelineEndedSceneLauncher final : public SceneLauncher {
private:
    void OnCreate() override;
    Task<> LaunchAfter(float seconds);
};

} // namespace Duskmere
