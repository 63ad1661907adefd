#pragma once

#include "platform/container/Injected.h"
#include "ui/pool/SceneNodeRecyclable.h"

// What the templates under "SkillsEffects/" carry.

namespace Platform {
class ParticleSystem;
}

namespace Duskmere {

class BattleViewConfig;

/// Plays an effect's particles for as long as it is out of its pool.
class FXRecyclable final : public SceneNodeRecyclable {
public:
    static void Describe(TypeBuilder<FXRecyclable>& type);

    void OnSpawn() override;
    void OnRecycle() override;
    void Dispose() override { _particleSystem = nullptr; }

private:
    Handle<ParticleSystem> _particleSystem;
};

/// Runs its node's particles at the battle's pace.
class BattleParticleSpeedModifier final : public Component {
public:
    static void Describe(TypeBuilder<BattleParticleSpeedModifier>& type);

private:
    void OnStart() override;

    Injected<BattleViewConfig> _battleViewConfig;
};

/// How long an effect takes to fly from the caster to a target.
class TransitionDuration final : public Component {
public:
    /// In seconds.
    float Duration = 1;

    static void Describe(TypeBuilder<TransitionDuration>& type);
};

} // namespace Duskmere
