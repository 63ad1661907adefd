#pragma once

#include "platform/assets/AssetLibrary.h"
#include "world/actions/ISimActionScenes.h"

namespace Platform {
class Renderer;
}

namespace Duskmere {

class SceneLoader;

/// Changes the real scenes, without a minimum wait. A story's first picture is made while its scene loads.
class SimActionScenes final : public Object, public ISimActionScenes {
public:
    SimActionScenes(Handle<SceneLoader> sceneLoader, Handle<AssetLibrary> assets, Handle<Renderer> renderer)
        : _sceneLoader(std::move(sceneLoader)), _assets(std::move(assets)), _renderer(std::move(renderer)) {}

    bool CanLoadScript(const std::string& path) override;
    Task<> LoadStoryScene(Handle<const MissionData> mission, Handle<const SimActionData> action,
                          std::function<void(bool aborted)> onPlayEnd) override;
    Task<> LoadGameScene() override;
    void PrefetchOpening(Handle<const MissionData> mission, Handle<const SimActionData> action) override;

private:
    Handle<SceneLoader> _sceneLoader;
    Handle<AssetLibrary> _assets;
    Handle<Renderer> _renderer;
};

} // namespace Duskmere
