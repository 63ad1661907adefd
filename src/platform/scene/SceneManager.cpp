/*
 * Opens, looks up and closes scenes, and drives their containers from the main loop. One lasting
 * scene, kept apart from _scenes, holds the nodes that outlive scene changes, and its container is
 * the default parent of the other scenes' containers. Opening goes through OpenScene and closing
 * through CloseScene, whichever public method starts it. Destroyed nodes queue in _doomed until
 * the cleanup phase or the closing of a scene finishes them.
 */
#include "platform/scene/SceneManager.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneContext.h"
#include "platform/tasks/MainLoop.h"
#include "platform/tasks/Waits.h"

namespace Platform {
namespace {

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) {
        count += CountNodes(*child);
    }
    return count;
}

Node* FirstActive(Node& node, const std::function<bool(const Node&)>& matches) {
    // An inactive node hides its whole subtree from the search.
    if (!node.IsActiveInHierarchy()) {
        return nullptr;
    }
    Node* found = matches(node) ? &node : nullptr;
    for (const auto& child : node.Children()) {
        found = found ? found : FirstActive(*child, matches);
    }
    return found;
}

} // namespace

// Members are initialized in the order of their declaration, so the scheduler and the lasting
// scene can use _loop and _platformServices, which are already set.
SceneManager::SceneManager(Handle<MainLoop> loop, Handle<AssetLibrary> assets,
                           std::shared_ptr<Container> platformServices)
    : _loop(std::move(loop)), _assets(std::move(assets)), _platformServices(std::move(platformServices)),
      _scheduler(std::make_unique<ComponentScheduler>(*_loop)),
      _lastingScene(std::make_shared<Scene>("Project", *this, _platformServices)) {
    _platformServices->BindInstance(std::make_shared<Instantiator>(_platformServices, _lastingScene));
    _phases.push_back(_loop->Join(FramePhase::Tick, [this] { TickServices(); }));
    _phases.push_back(_loop->Join(FramePhase::Cleanup, [this] { FinishDestructions(); }));
}

// It is defined here because the header only declares ComponentScheduler, and deleting it through
// unique_ptr needs the complete type.
SceneManager::~SceneManager() = default;

void SceneManager::OpenProjectContext(std::string_view path) {
    _lastingScene->Populate({Instantiator::Clone(_assets->Load<Template>(path)->Root())});
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The asset is cloned before a scene is closed, so a load that throws leaves the open scenes
    // alone. The cloned root is only a wrapper; its children become the scene's roots.
    const auto stored = Instantiator::Clone(_assets->Load<SceneAsset>("Scenes/" + name)->Root());
    // In Single mode no scene is left when OpenScene looks for a parent, so a scene that names a
    // parent scene has to be loaded as Additive.
    while (mode == LoadSceneMode::Single && !_scenes.empty()) {
        CloseScene(_scenes.back());
    }
    return OpenScene(name, stored->ChildrenSnapshot());
}

// The name is taken by value because the coroutine has to own it across the wait.
Task<> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    LoadScene(name, mode);
}

Scene& SceneManager::CreateScene(std::string name) {
    return OpenScene(std::move(name), {});
}

Scene& SceneManager::OpenScene(std::string name, const std::vector<std::shared_ptr<Node>>& roots) {
    const auto scene = std::make_shared<Scene>(std::move(name), *this, ParentContextOf(roots));
    // The scene is listed before it is populated, so code that runs while its nodes wake can find
    // it. On failure CloseScene takes it off the list again.
    _scenes.push_back(scene);
    try {
        scene->Populate(roots);
    } catch (...) {
        CloseScene(scene);
        throw;
    }
    return *scene;
}

std::shared_ptr<Container> SceneManager::ParentContextOf(const std::vector<std::shared_ptr<Node>>& roots) {
    for (const auto& root : roots) {
        // Only components on the roots themselves count, and the first one that names a parent
        // scene decides.
        const auto* context = root->PeekComponent<SceneContext>();
        if (!context || context->ParentScene().empty()) {
            continue;
        }
        if (const Handle<Scene> parent = FindScene(context->ParentScene())) {
            return parent->_container;
        }
        throw AssetError(context->Origin(), Format("The parent scene {0} is not loaded", context->ParentScene()));
    }
    return _lastingScene->_container;
}

void SceneManager::UnloadScene(Scene& scene) {
    // A scene that is already closed, or the lasting scene, is not in the list and is left alone.
    if (std::ranges::find(_scenes, &scene, &std::shared_ptr<Scene>::get) != _scenes.end()) {
        CloseScene(Share(&scene));
    }
}

Task<> SceneManager::UnloadSceneAsync(std::string name) {
    const Handle<Scene> scene = FindScene(name);
    if (!scene) {
        throw ArgumentError(Format("The scene {0} is not loaded", name));
    }
    co_await NextFrame();
    // The scene may have been closed during the wait, so the handle is tested again.
    if (scene) {
        UnloadScene(*scene);
    }
}

void SceneManager::CloseScene(std::shared_ptr<Scene> scene) {
    // Lookups stop finding the scene first, while the by-value parameter keeps it alive. Its nodes
    // are destroyed before Dispose, so their hooks still run with the services in place. The queue
    // of doomed nodes is shared, so FinishDestructions also finishes waiting nodes of other
    // scenes.
    std::erase(_scenes, scene);
    scene->DestroyNodes();
    FinishDestructions();
    scene->_container->Dispose();
    // Disposing a service may have destroyed nodes, or made some.
    scene->DestroyNodes();
    FinishDestructions();
    scene->Expire();
    ReleaseAtEndOfFrame(std::move(scene));
}

std::vector<Handle<Scene>> SceneManager::LoadedScenes() const {
    return {_scenes.begin(), _scenes.end()};
}

Handle<Scene> SceneManager::FindScene(std::string_view name) const {
    // Among scenes of the same name the one loaded first wins. The lasting scene is not searched.
    const auto found = std::ranges::find(_scenes, name, &Scene::_name);
    return found == _scenes.end() ? nullptr : *found;
}

void SceneManager::KeepAcrossScenes(Node& node) {
    if (!node.IsDestroyed()) {
        _lastingScene->Adopt(node);
    }
}

Container& SceneManager::ProjectContainer() {
    return _lastingScene->GetContainer();
}

std::vector<std::shared_ptr<Node>> SceneManager::AllRoots() const {
    std::vector<std::shared_ptr<Node>> roots;
    for (const auto& scene : _scenes) {
        std::ranges::copy(scene->_roots, std::back_inserter(roots));
    }
    std::ranges::copy(_lastingScene->_roots, std::back_inserter(roots));
    return roots;
}

Handle<Node> SceneManager::FindWithTag(std::string_view tag) const {
    return FindActiveNode([tag](const Node& node) { return node.Tag() == tag; });
}

Handle<Node> SceneManager::FindNode(std::string_view name) const {
    return FindActiveNode([name](const Node& node) { return node.Name() == name; });
}

Handle<Node> SceneManager::FindActiveNode(const std::function<bool(const Node&)>& matches) const {
    for (const auto& root : AllRoots()) {
        if (Node* found = FirstActive(*root, matches)) {
            return found;
        }
    }
    return nullptr;
}

std::size_t SceneManager::NodeCount() const {
    std::size_t count = 0;
    for (const auto& root : AllRoots()) {
        count += CountNodes(*root);
    }
    return count;
}

void SceneManager::NotifyPause(bool paused) {
    for (const Handle<Component>& component : FindComponents<Component>()) {
        // An earlier component's hook may have destroyed this one since the list was made.
        if (component) {
            ComponentScheduler::NotifyPause(*component, paused);
        }
    }
}

void SceneManager::NotifyQuit() {
    for (const Handle<Component>& component : FindComponents<Component>()) {
        if (component) {
            ComponentScheduler::NotifyQuit(*component);
        }
    }
}

void SceneManager::Shutdown() {
    while (!_scenes.empty()) {
        // A parent scene has to be loaded before the scenes that extend it, so closing from the
        // back disposes the extending contexts first.
        CloseScene(_scenes.back());
    }
    CloseScene(_lastingScene);
    // The subscriptions go before _platformServices is let go, since TickServices dereferences it.
    _phases.clear();
    // The platform's context holds this manager, so the way back to it is let go.
    _lastingScene->_container = std::make_shared<Container>();
    _platformServices = nullptr;
}

void SceneManager::TickServices() {
    _platformServices->Tick();
    _lastingScene->GetContainer().Tick();
    // The list is copied because a ticking service may load or unload scenes.
    for (const auto& scene : std::vector(_scenes)) {
        scene->GetContainer().Tick();
    }
}

void SceneManager::MarkStructureChanged() {
    ++_structureRevision;
}

void SceneManager::DestroyAtEndOfFrame(std::shared_ptr<Node> node) {
    _doomed.push_back(std::move(node));
}

void SceneManager::FinishDestructions() {
    while (!_doomed.empty()) {
        // The batch is taken out before it is worked on, so nodes queued meanwhile land in the
        // emptied list and get a round of their own.
        std::ranges::for_each(std::exchange(_doomed, {}), &Node::FinishDestruction);
    }
}

void SceneManager::ReleaseAtEndOfFrame(std::shared_ptr<void> garbage) {
    _loop->ReleaseAtEndOfFrame(std::move(garbage));
}

} // namespace Platform
