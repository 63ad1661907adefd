#pragma once

#include "platform/core/OrderedMap.h"
#include "ui/pool/SceneNodeRecyclable.h"

namespace Platform {
class Instantiator;
class Template;
} // namespace Platform

namespace Duskmere {

/// Hands out instances of templates, and takes them back to be used again.
class ISceneNodePool {
public:
    virtual ~ISceneNodePool() = default;

    /// Active, at its parent's origin. Without a parent it is a root of the scene.
    virtual Node& Spawn(const Template& original, Node* parent = nullptr) = 0;

    /// Null is ignored. A node that is not out on loan is an `ArgumentError`.
    virtual void Recycle(Node* instance) = 0;
};

/// Keeps effects that come and go many times in a scene. Its instances go when it is disposed.
class SceneNodePool : public Object, public ISceneNodePool, public IDisposable {
public:
    explicit SceneNodePool(Handle<Instantiator> instantiator);

    /// Adds that many free instances, at least one.
    void PreInitializePool(const Template& original, int quantity = 1);

    Node& Spawn(const Template& original, Node* parent = nullptr) override;
    void Recycle(Node* instance) override;
    void Dispose() override;

private:
    using Stack = std::vector<Handle<SceneNodeRecyclable>>;
    using Stacks = OrderedMap<const Template*, Stack>;

    SceneNodeRecyclable& Create(const Template& original);
    SceneNodeRecyclable& TakeFreeOrCreate(const Template& original);
    void PutAway(const Template& original, SceneNodeRecyclable& instance);
    const Template& TemplateInUseOf(const Handle<SceneNodeRecyclable>& instance) const;
    static void DisposeAll(Stacks stacks);

    Stacks _pooledObjects;
    Stacks _usedObjects;
    Handle<Instantiator> _instantiator;
};

} // namespace Duskmere
