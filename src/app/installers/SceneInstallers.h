#pragma once

#include "platform/scene/SceneContext.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IAssetsLoaderService;

/// The game's own services that last for the whole run, across restarts.
class StaticServiceInstaller final : public InstallerComponent {
public:
    void InstallBindings(Container& container) override;
};

/// The UI scene's services: the screen stacks, the asset loader, the terms gate and what queues screens for the hub.
class UIServiceInstaller final : public InstallerComponent {
public:
    void InstallBindings(Container& container) override;
};

/// While its scene is loaded, what the asset loader instantiates is injected from that scene's context.
class InstantiatorHandOver : public InstallerComponent {
public:
    static void Describe(TypeBuilder<InstantiatorHandOver>& type);

    void InstallBindings(Container& container) override;
    /// The scene's context calls this once everything is bound.
    void PostInstall();

private:
    void OnDestroy() override;

    Handle<Container> _container;
    Handle<IAssetsLoaderService> _assetsLoader;
};

/// The game scene's services.
class MainHubServiceInstaller final : public InstantiatorHandOver {
public:
    void InstallBindings(Container& container) override;
};

/// The battle scene has no services of its own.
class BattleServiceInstaller final : public InstantiatorHandOver {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Duskmere
