#pragma once

#include "platform/scene/SceneContext.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// For a developer's scene outside the scene flow: enough services to show and dress characters, and no screens.
class Test3DSceneInstaller final : public InstallerComponent {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Duskmere
