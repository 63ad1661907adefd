/*
 * Plays and stops the particles of pooled effects as they leave and rejoin their pool, and sets
 * particle speed once at start from the battle's multiplier. The flight duration is plain data,
 * which the fighter's view divides by the same multiplier.
 */
#include "battle/effects/EffectComponents.h"

#include "battle/config/BattleViewConfig.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void FXRecyclable::Describe(TypeBuilder<FXRecyclable>& type) {
    type.Base<SceneNodeRecyclable>();
    type.Fields<&FXRecyclable::_particleSystem>();
}

void FXRecyclable::OnSpawn() {
    _particleSystem->Play();
}

void FXRecyclable::OnRecycle() {
    if (_particleSystem) {
        _particleSystem->Stop();
    }
}

void BattleParticleSpeedModifier::Describe(TypeBuilder<BattleParticleSpeedModifier>& type) {
    type.Base<Component>();
    type.Inject<&BattleParticleSpeedModifier::_battleViewConfig>();
}

void BattleParticleSpeedModifier::OnStart() {
    // The node itself must have a particle system: without one, those on its children keep their
    // own speed too.
    if (!GetNode().GetComponent<ParticleSystem>()) {
        Log::Error("Particle System required");
        return;
    }
    for (const auto& particles : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        particles->SetSimulationSpeed(_battleViewConfig->ParticleSpeedMultiplier);
    }
}

void TransitionDuration::Describe(TypeBuilder<TransitionDuration>& type) {
    type.Base<Component>();
    type.Fields<&TransitionDuration::Duration>();
}

} // namespace Duskmere
