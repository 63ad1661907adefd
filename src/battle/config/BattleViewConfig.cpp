/*
 * Lists the pace and spacing values of the battle scene as reflected fields, and binds the asset
 * itself as one shared instance, so that its injectors read the same values.
 */
#include "battle/config/BattleViewConfig.h"

#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void BattleViewConfig::Describe(TypeBuilder<BattleViewConfig>& type) {
    using Self = BattleViewConfig;
    type.Base<InstallerAsset>();
    type.Fields<&Self::SpawnUnitsSpace, &Self::AnimationSpeedMultiplier, &Self::ParticleSpeedMultiplier,
                &Self::StatusBarsAnimationSpeedMultiplier, &Self::DeathDissolveDuration>();
}

void BattleViewConfig::InstallBindings(Container& container) {
    container.BindInstance(Share(this));
}

} // namespace Duskmere
