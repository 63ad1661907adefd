/*
 * Registers the two nodes of a figure's effects with reflection, as fields on top of those of
 * `Component`.
 */
#include "characters/icons/CharacterParticleSpawners.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void CharacterParticleSpawners::Describe(TypeBuilder<CharacterParticleSpawners>& type) {
    type.Base<Component>();
    type.Fields<&CharacterParticleSpawners::SpawnPoint, &CharacterParticleSpawners::HitPoint>();
}

} // namespace Duskmere
