#pragma once

#include "platform/scene/Scene.h"

namespace Platform {

class AssetLibrary;
class ComponentScheduler;
class MainLoop;

enum class LoadSceneMode { Single, Additive };

/// Loads and unloads scenes, and runs their components. The scene "Game" is the asset "Scenes/Game". Above the scenes'
/// contexts lies the project-wide one, which lasts for the whole run.
class SceneManager final : public Object {
public:
    SceneManager(Handle<MainLoop> loop, Handle<AssetLibrary> assets, std::shared_ptr<Container> platformServices);
    ~SceneManager() override;

    /// Builds the project-wide context from the template at `path`, whose nodes are kept across scenes. It comes before
    /// the first scene; without it that context is empty.
    void OpenProjectContext(std::string_view path);

    Scene& LoadScene(const std::string& name, LoadSceneMode mode);

    /// Loads in the next frame. The awaiter goes on before the scene's components start.
    Task<> LoadSceneAsync(std::string name, LoadSceneMode mode);

    /// An empty scene under the project-wide context.
    Scene& CreateScene(std::string name);

    /// The nodes go first, then the services.
    void UnloadScene(Scene& scene);
    Task<> UnloadSceneAsync(std::string name);

    /// In the order of loading.
    std::vector<Handle<Scene>> LoadedScenes() const;
    Handle<Scene> FindScene(std::string_view name) const;

    /// Makes the node a root that no scene change removes.
    void KeepAcrossScenes(Node& node);

    Container& ProjectContainer();

    /// The roots of every scene in the order of loading, then those that are kept across scenes.
    std::vector<std::shared_ptr<Node>> AllRoots() const;

    template <class T>
    std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        for (const auto& root : AllRoots()) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) {
                std::ranges::move(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
            }
        }
        return found;
    }

    template <class T>
    Handle<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        const auto found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// The first active node with that tag or name.
    Handle<Node> FindWithTag(std::string_view tag) const;
    Handle<Node> FindNode(std::string_view name) const;

    std::size_t NodeCount() const;

    /// Grows whenever a node or component came, went, changed its place in the tree, or was switched on or off.
    std::uint64_t StructureRevision() const { return _structureRevision; }

    /// Tell the active components.
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Unloads every scene, last first, and then the project-wide context.
    void Shutdown();

private:
    friend class Component;
    friend class Node;

    Scene& OpenScene(std::string name, const std::vector<std::shared_ptr<Node>>& roots);
    std::shared_ptr<Container> ParentContextOf(const std::vector<std::shared_ptr<Node>>& roots);
    void CloseScene(std::shared_ptr<Scene> scene);
    Handle<Node> FindActiveNode(const std::function<bool(const Node&)>& matches) const;
    void TickServices();
    void MarkStructureChanged();
    void DestroyAtEndOfFrame(std::shared_ptr<Node> node);
    void FinishDestructions();
    void ReleaseAtEndOfFrame(std::shared_ptr<void> garbage);

    Handle<MainLoop> _loop;
    Handle<AssetLibrary> _assets;
    std::shared_ptr<Container> _platformServices;
    std::unique_ptr<ComponentScheduler> _scheduler;
    std::shared_ptr<Scene> _lastingScene;
    std::vector<std::shared_ptr<Scene>> _scenes;
    std::vector<std::shared_ptr<Node>> _doomed;
    std::vector<Subscription> _phases;
    std::uint64_t _structureRevision = 0;
};

} // namespace Platform
