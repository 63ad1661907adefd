/*
 * Lends out instances of templates and keeps them for reuse, in two maps keyed by the template's
 * address: one for free instances, one for those in use. Spawn moves an instance from the first to
 * the second, making one if none is free, and Recycle moves it back. Both maps may hold handles to
 * nodes that have since been destroyed, so these are filtered out before reuse and on disposal.
 */
#include "ui/pool/SceneNodePool.h"

#include "platform/assets/Template.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Node.h"

namespace Duskmere {

namespace {

/// An instance goes with its parent, should that be destroyed while it is in use.
bool IsGone(const Handle<SceneNodeRecyclable>& instance) {
    return !instance || instance->GetNode().IsDestroyed();
}

} // namespace

SceneNodePool::SceneNodePool(Handle<Instantiator> instantiator) : _instantiator(std::move(instantiator)) {}

void SceneNodePool::PreInitializePool(const Template& original, int quantity) {
    if (quantity <= 0) {
        throw ArgumentOutOfRangeError(Format("Poll size must be at least one. Param size: {0}", quantity));
    }
    // Adds to what is already free: a call for 3 and then one for 2 leave 5, if none was spawned
    // in between.
    for (int made = 0; made < quantity; ++made) {
        PutAway(original, Create(original));
    }
}

Node& SceneNodePool::Spawn(const Template& original, Node* parent) {
    SceneNodeRecyclable& instance = TakeFreeOrCreate(original);
    _usedObjects[&original].emplace_back(&instance);

    Node& node = instance.GetNode();
    // The move keeps the world placement, and the next line overrides its position, so that the
    // instance lands on its parent's origin.
    node.SetParent(parent, Keep::World);
    node.SetLocalPosition(Vector3(0));
    node.SetActive(true);
    // Told last, when the node is already active and in its place.
    instance.OnSpawn();
    return node;
}

void SceneNodePool::Recycle(Node* instance) {
    if (!instance) {
        return;
    }
    const auto recyclable = instance->GetComponent<SceneNodeRecyclable>();
    // Told before the pool looks it up, so that a node taken back twice hears of it twice, and is refused the second
    // time.
    if (recyclable) {
        recyclable->OnRecycle();
    }
    const Template& original = TemplateInUseOf(recyclable);
    std::erase(_usedObjects[&original], recyclable);
    // OnRecycle may have destroyed the node. It then only leaves the list of those in use.
    if (!IsGone(recyclable)) {
        PutAway(original, *recyclable);
    }
}

void SceneNodePool::Dispose() {
    // The map is emptied before its instances are disposed, so a call back into the pool cannot
    // change the list being walked, and a second Dispose finds nothing.
    DisposeAll(std::exchange(_pooledObjects, {}));
    DisposeAll(std::exchange(_usedObjects, {}));
}

SceneNodeRecyclable& SceneNodePool::Create(const Template& original) {
    // Looked for on the template itself, so that an unsuitable one fails before anything is
    // instantiated.
    if (!original.Root().GetComponent<SceneNodeRecyclable>()) {
        throw ArgumentError(original.Root().Name() + " has no SceneNodeRecyclable, and cannot be pooled");
    }
    return *_instantiator->InstantiateInactive(original).GetComponent<SceneNodeRecyclable>();
}

SceneNodeRecyclable& SceneNodePool::TakeFreeOrCreate(const Template& original) {
    Stack& free = _pooledObjects[&original];
    // With the destroyed ones dropped first, the last handle is a live one. The instance put away
    // latest goes out first.
    std::erase_if(free, IsGone);
    if (free.empty()) {
        return Create(original);
    }
    SceneNodeRecyclable& instance = *free.back();
    free.pop_back();
    return instance;
}

void SceneNodePool::PutAway(const Template& original, SceneNodeRecyclable& instance) {
    Node& node = instance.GetNode();
    node.SetActive(false);
    node.SetParent(nullptr, Keep::World);
    node.SetLocalPosition(Vector3(0));
    _pooledObjects[&original].emplace_back(&instance);
}

// Searches the lists of all templates, since the instance does not tell which one it was made
// from. An empty handle matches nothing and ends in the error as well.
const Template& SceneNodePool::TemplateInUseOf(const Handle<SceneNodeRecyclable>& instance) const {
    for (const auto& [original, used] : _usedObjects) {
        if (instance && std::ranges::count(used, instance) > 0) {
            return *original;
        }
    }
    throw ArgumentError("The node to recycle is not in use from this pool");
}

void SceneNodePool::DisposeAll(Stacks stacks) {
    for (const auto& [original, stack] : stacks) {
        for (const auto& instance : stack) {
            if (!IsGone(instance)) {
                instance->Dispose();
                instance->GetNode().Destroy();
            }
        }
    }
}

} // namespace Duskmere
