#pragma once

#include "platform/scene/SceneContext.h"
#include "ui/Namespaces.h"

namespace Duskmere {

struct ToastsViewConfig {
    /// How long a toast stays, in seconds.
    float TimeToHide = 2;

    static void Describe(TypeBuilder<ToastsViewConfig>& type);

    int TimeToHideInMilliseconds() const { return static_cast<int>(TimeToHide * 1000); }
};

/// The settings of the screen stacks.
class ViewConfig final : public Asset {
public:
    static void Describe(TypeBuilder<ViewConfig>& type);

    Duskmere::ToastsViewConfig ToastsViewConfig;
};

class ViewConfigInstaller final : public InstallerAsset {
public:
    static void Describe(TypeBuilder<ViewConfigInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<ViewConfig> _viewConfig;
};

} // namespace Duskmere
