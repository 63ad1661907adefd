#pragma once

#include "platform/assets/AssetLibrary.h"
#include "world/actions/ISimActionScenes.h"

namespace Duskmere {

class SceneLoader;

/// Changes the real scenes, without a minimum wait.
class SimActionScenes final : public Object, public ISimActionScenes {
public:
    SimActionScenes(Handle<SceneLoader> sceneLoader, Handle<AssetLibrary> assets)
        : _sceneLoader(std::move(sceneLoader)), _assets(std::move(assets)) {}

    bool CanLoadScript(const std::string& path) override;
    Task<> LoadStoryScene(Handle<const MissionData> mission, Handle<const SimActionData> action,
                          std::function<void(bool aborted)> onPlayEnd) override;
    Task<> LoadGameScene() override;

private:
    Handle<SceneLoader> _sceneLoader;
    Handle<AssetLibrary> _assets;
};

} // namespace Duskmere
