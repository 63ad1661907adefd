#pragma once

#include "platform/container/Roles.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Hears of being handed out by a pool, and of being taken back.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;

    virtual void OnSpawn() = 0;
    virtual void OnRecycle() = 0;
};

/// What every pooled template carries on its root, itself or as a subclass.
class SceneNodeRecyclable : public Component, public IRecyclable, public IDisposable {
public:
    static void Describe(TypeBuilder<SceneNodeRecyclable>& type);

    void OnSpawn() override {}
    void OnRecycle() override {}
    void Dispose() override {}
};

} // namespace Duskmere
