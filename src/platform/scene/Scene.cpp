/*
 * Fills a scene with nodes, builds its container from the bindings found among them, and tears the
 * nodes down again. Populate links the roots, has BuildContext install, create and inject, and
 * only then refreshes activity, so that components wake with their dependencies in place. Hooks
 * run along the way may change _roots, so the loops over it work on copies or on a list taken out
 * of it.
 */
#include "platform/scene/Scene.h"

#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneContext.h"

namespace Platform {
namespace {

template <class T>
std::vector<Handle<T>> ComponentsUnder(const std::vector<std::shared_ptr<Node>>& roots) {
    std::vector<Handle<T>> found;
    for (const auto& root : roots) {
        // Inactive nodes are included, so a binding counts even if its node is switched off.
        std::ranges::move(root->GetComponentsInChildren<T>(Inactive::Include), std::back_inserter(found));
    }
    return found;
}

} // namespace

Scene::Scene(std::string name, SceneManager& manager, std::shared_ptr<Container> parentContext)
    : _name(std::move(name)), _manager(manager), _container(std::make_shared<Container>(std::move(parentContext))) {
    _container->BindInstance(std::make_shared<Instantiator>(_container, this));
}

Container& Scene::GetContainer() const {
    return *_container;
}

bool Scene::GiveUpOnFailedStart(const std::exception_ptr& failure) const {
    if (!_failedStart) {
        return false;
    }
    // Held, since giving up may unload this scene.
    const FailedStartHandler handler = _failedStart;
    handler(failure);
    return true;
}

void Scene::SetRootsActive(bool active) {
    // Switching a root may run code that adds or removes roots, which would invalidate iterators
    // into the live list.
    for (const auto& root : std::vector(_roots)) {
        root->SetActive(active);
    }
}

void Scene::Populate(const std::vector<std::shared_ptr<Node>>& roots) {
    // The whole set is linked before the context is built, since components on one root may need
    // bindings declared on another.
    for (const auto& root : roots) {
        root->Unlink();
        root->Link(nullptr, this);
    }
    BuildContext(roots);
    for (const auto& root : roots) {
        root->RefreshActivity();
    }
}

void Scene::BuildContext(const std::vector<std::shared_ptr<Node>>& roots) {
    const auto contexts = ComponentsUnder<SceneContext>(roots);
    for (const auto& context : contexts) {
        context->Install(*_container);
    }
    for (const auto& binding : ComponentsUnder<SceneBinding>(roots)) {
        binding->Install(*_container);
    }
    // Post-install events wait until the bindings of the whole scene are in, not just those of
    // their own context.
    for (const auto& context : contexts) {
        context->RaisePostInstall();
    }
    // Services come before the nodes that ask for them, so that their order is that of the bindings alone.
    _container->CreateEagerServices();
    for (const auto& root : roots) {
        root->InjectTree(*_container);
    }
    _container->InitializeServices();
}

void Scene::Adopt(Node& node) {
    node.MoveTo(nullptr, this);
}

void Scene::DestroyNodes() {
    // Everything is disabled before anything is destroyed, and the hooks may add roots of their own.
    while (!_roots.empty()) {
        // Emptying _roots first sends roots added by hooks into a fresh list, which the next round
        // destroys.
        const auto roots = std::exchange(_roots, {});
        std::ranges::for_each(roots, &Node::Destroy);
        std::ranges::for_each(roots, &Node::DestroyImmediate);
    }
}

} // namespace Platform
