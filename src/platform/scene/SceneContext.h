#pragma once

#include "platform/assets/Asset.h"
#include "platform/container/Roles.h"
#include "platform/scene/Component.h"
#include "platform/scene/WiredEvent.h"

namespace Platform {

/// A settings asset that adds bindings; a `SceneContext` lists it.
class InstallerAsset : public Asset, public IInstaller {
public:
    static void Describe(TypeBuilder<InstallerAsset>& type);
};

/// A component that adds bindings; it sits on the node of a `SceneContext`.
class InstallerComponent : public Component, public IInstaller {
public:
    static void Describe(TypeBuilder<InstallerComponent>& type);
};

/// Says, on a root node, what a scene's context holds: first the listed installer assets, then the installer components
/// of this node, then every `SceneBinding` of the scene. A scene without one gets an empty context.
class SceneContext final : public Component {
public:
    static void Describe(TypeBuilder<SceneContext>& type);

    /// The scene whose context this one extends; empty for the project-wide context.
    const std::string& ParentScene() const { return _parent; }

    void Install(Container& container);
    void RaisePostInstall() const { Raise(_postInstall); }

private:
    std::string _parent;
    std::vector<std::shared_ptr<InstallerAsset>> _installers;
    WiredEvent _postInstall;
};

/// Binds a component of its node, or with `as="Node"` the node itself, in the scene's context.
class SceneBinding final : public Component {
public:
    static void Describe(TypeBuilder<SceneBinding>& type);

    void Install(Container& container);

private:
    std::string _as;
    std::string _id;
};

} // namespace Platform
