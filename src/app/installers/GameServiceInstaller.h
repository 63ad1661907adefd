#pragma once

#include "platform/scene/SceneContext.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The static scene's services: the rules of every feature. Their order is the order in which they hear of the login.
class GameServiceInstaller final : public InstallerComponent {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Duskmere
