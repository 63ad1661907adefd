#include "world/actions/SimActionScenes.h"

#include "platform/core/Log.h"
#include "story/missions/catalogue/MissionData.h"
#include "ui/scenes/SceneLoader.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

bool SimActionScenes::CanLoadScript(const std::string& path) {
    std::shared_ptr<Asset> script;
    LogFailures([&] { script = _assets->TryLoad<Asset>(path); });
    return script != nullptr;
}

Task<> SimActionScenes::LoadStoryScene(Handle<const MissionData> mission, Handle<const SimActionData> action,
                                       std::function<void(bool aborted)> onPlayEnd) {
    return _sceneLoader->LoadStoryScene(mission.Lock(), action.Lock(), std::move(onPlayEnd), 0);
}

Task<> SimActionScenes::LoadGameScene() {
    return _sceneLoader->LoadGameScene(0, true);
}

} // namespace Duskmere
