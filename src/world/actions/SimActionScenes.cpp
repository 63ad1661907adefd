#include "world/actions/SimActionScenes.h"

#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/sprites/Sprite.h"
#include "story/missions/catalogue/MissionData.h"
#include "story/telling/StoryOpening.h"
#include "ui/scenes/SceneLoader.h"
#include "world/actions/SimActionData.h"
#include "world/actions/StoryScripts.h"

namespace Duskmere {

bool SimActionScenes::CanLoadScript(const std::string& path) {
    std::shared_ptr<Asset> script;
    // A missing script is logged as a damaged one is, with its path.
    LogFailures([&] { script = _assets->Load<Asset>(path); });
    return script != nullptr;
}

Task<> SimActionScenes::LoadStoryScene(Handle<const MissionData> mission, Handle<const SimActionData> action,
                                       std::function<void(bool aborted)> onPlayEnd) {
    PrefetchOpening(mission, action);
    return _sceneLoader->LoadStoryScene(mission.Lock(), action.Lock(), std::move(onPlayEnd), 0);
}

Task<> SimActionScenes::LoadGameScene() {
    return _sceneLoader->LoadGameScene(0, true);
}

/// A script that cannot be read is told of once, as the action is played (`CanLoadScript`): a head start has nothing
/// to add.
void SimActionScenes::PrefetchOpening(Handle<const MissionData> mission, Handle<const SimActionData> action) {
    std::shared_ptr<Template> script;
    try {
        script = _assets->TryLoad<Template>(StoryScriptPath(*action, mission));
    } catch (const AssetError&) {
        return;
    }
    LogFailures([&] {
        if (const auto picture = script ? OpeningPicture(script->Root()) : std::nullopt) {
            _renderer->Prefetch(*_assets->Load<Sprite>(*picture));
        }
    });
}

} // namespace Duskmere
