/*
 * Starts scene changes from methods registered for assets to call, or once a timeline's duration
 * has passed. The loading tasks are let go with Forget, so no caller waits for them or sees them
 * end.
 */
#include "ui/scenes/SceneLaunchers.h"

#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/Waits.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {

void SceneLauncher::Describe(TypeBuilder<SceneLauncher>& type) {
    type.Base<Component>();
    type.Inject<&SceneLauncher::_sceneLoader>();
    type.Methods<&SceneLauncher::LoadMainMenu, &SceneLauncher::LoadBattle>();
}

void SceneLauncher::LoadMainMenu() {
    _sceneLoader->LoadGameScene(0, /*enableUI=*/true).Forget();
}

void SceneLauncher::LoadBattle() {
    _sceneLoader->LoadBattleScene(BattleId("Battle0001"), 0).Forget();
}

void TimelineEndedSceneLauncher::OnCreate() {
    // The duration is read once, at creation. The wait then runs by itself, whatever the timeline
    // does meanwhile.
    StartRoutine(LaunchAfter(GetNode().GetComponent<TimelinePlayer>()->Duration()));
}

Task<> TimelineEndedSceneLauncher::LaunchAfter(float seconds) {
    co_await DelaySeconds(seconds);
    LoadMainMenu();
}

} // namespace Duskmere
