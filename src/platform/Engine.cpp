/*
 * Builds the platform's shared objects, registers the built-in scene types, binds the objects in
 * the root container and takes it all down again. The members are created in declaration order,
 * which the scene manager needs, as it is given the loop, the assets and the container.
 */
#include "platform/Engine.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/SceneContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"

namespace Platform {

Engine::Engine(std::shared_ptr<IClock> clock, std::shared_ptr<IRandom> random,
               const std::vector<std::filesystem::path>& assetFolders)
    : _services(std::make_shared<Container>()), _loop(std::make_shared<MainLoop>(clock)),
      _types(std::make_shared<TypeRegistry>()), _assets(std::make_shared<AssetLibrary>(_types, assetFolders)),
      _scenes(std::make_shared<SceneManager>(_loop, _assets, _services)) {
    _types->Add<Node, Template, SceneAsset, SceneContext, SceneBinding>();
    _services->BindInstance(std::move(clock));
    _services->BindInstance(std::move(random));
    _services->BindInstance(_loop);
    _services->BindInstance(_types);
    _services->BindInstance(_assets);
    _services->BindInstance(_scenes);
    _services->Build();
}

Engine::~Engine() {
    // The scenes go first, as they were given the container and the loop; the loop goes last.
    _scenes->Shutdown();
    _services->Dispose();
    _loop->Shutdown();
}

} // namespace Platform
