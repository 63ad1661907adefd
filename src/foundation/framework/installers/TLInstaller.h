#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/SceneContext.h"

namespace Tolvane::Weyrholt::Client {

/// Binds the services of one module of the framework.
class ITLInstaller {
public:
    virtual ~ITLInstaller() = default;

    virtual void Install(Container& container) = 0;
    virtual std::string Name() const = 0;
    /// For tools that list the modules; installing goes by the order of the list alone.
    virtual int Priority() const = 0;
};

/// A module installer together with its settings.
class BaseTLInstaller : public Asset, public ITLInstaller {
public:
    static void Describe(TypeBuilder<BaseTLInstaller>& type);

    std::string Name() const override;
    int Priority() const override { return 0; }
};

/// Installs the framework's modules into the project-wide context, in the order listed.
class GlobalTLInstaller final : public InstallerAsset {
public:
    std::vector<std::shared_ptr<BaseTLInstaller>> Installers;

    static void Describe(TypeBuilder<GlobalTLInstaller>& type);

    void InstallBindings(Container& container) override;
};

} // namespace Tolvane::Weyrholt::Client
