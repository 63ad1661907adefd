#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/SceneContext.h"

namespace Duskmere {

/// The spacing and pace of the battle scene. As an installer it binds itself, for the views to inject.
class BattleViewConfig final : public InstallerAsset {
public:
    /// Between neighbouring fighters, in scene units.
    float SpawnUnitsSpace = 5;
    float AnimationSpeedMultiplier = 1;
    float ParticleSpeedMultiplier = 1;
    float StatusBarsAnimationSpeedMultiplier = 1;
    /// In seconds.
    float DeathDissolveDuration = 5;

    static void Describe(TypeBuilder<BattleViewConfig>& type);

    void InstallBindings(Container& container) override;
};

} // namespace Duskmere
