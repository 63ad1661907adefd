#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {

class AssetLibrary;
class Container;
class IClock;
class IRandom;
class MainLoop;
class SceneManager;
class TypeRegistry;

/// The running platform: the frame loop, the assets, the scenes, and the root context above the game's own. That
/// context starts with `IClock`, `IRandom`, `MainLoop`, `TypeRegistry`, `AssetLibrary` and `SceneManager`; the host
/// adds the display, the device and the network to it and then calls `Services().Build()`.
class Engine {
public:
    Engine(std::shared_ptr<IClock> clock, std::shared_ptr<IRandom> random,
           const std::vector<std::filesystem::path>& assetFolders);
    ~Engine();

    Container& Services() const { return *_services; }
    MainLoop& Loop() const { return *_loop; }
    TypeRegistry& Types() const { return *_types; }
    AssetLibrary& Assets() const { return *_assets; }
    SceneManager& Scenes() const { return *_scenes; }

private:
    std::shared_ptr<Container> _services;
    std::shared_ptr<MainLoop> _loop;
    std::shared_ptr<TypeRegistry> _types;
    std::shared_ptr<AssetLibrary> _assets;
    std::shared_ptr<SceneManager> _scenes;
};

} // namespace Platform
