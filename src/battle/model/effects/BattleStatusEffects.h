#pragma once

#include "battle/model/IBattleStatusEffect.h"

namespace Duskmere {

/// What the status effects share: a caster, a definition, and the targets of the latest cast.
class BattleStatusEffect : public Object, public IBattleStatusEffect {
public:
    BattleStatusEffect(Handle<IBattleCharacter> caster, Duskmere::StatusEffect statusEffect);

    Handle<IBattleCharacter> Caster() const override { return _caster; }
    const BattleCharacters& Targets() const override { return _targets; }
    void SetTargets(BattleCharacters targets) override { _targets = std::move(targets); }
    const BattleCharacters& AdditionalTargets() const override { return _additionalTargets; }
    void SetAdditionalTargets(BattleCharacters targets) override { _additionalTargets = std::move(targets); }
    IStatusEffect& StatusEffect() const override { return _statusEffect; }
    int Turns() const override { return _statusEffect.Duration; }
    bool IsActive() const override { return Turns() >= 0; }
    bool IsOneShot() const override { return Turns() == 0; }
    void OnApplyStatusEffect(IBattleCharacterData&) const override {}
    std::string ToString() const override { return _statusEffect.ToString(); }
    void Dispose() override;

private:
    Handle<IBattleCharacter> _caster;
    BattleCharacters _targets;
    BattleCharacters _additionalTargets;
    Duskmere::StatusEffect _statusEffect;
};

/// One hit.
class BattleDamageStatusEffect : public BattleStatusEffect {
public:
    using BattleStatusEffect::BattleStatusEffect;

    /// The factor on the caster's attack.
    float DamageModifier() const { return StatusEffect().Impact + 1; }
};

/// A hit at the start of each turn that it lasts.
class BattleDamageOTStatusEffect final : public BattleDamageStatusEffect {
public:
    using BattleDamageStatusEffect::BattleDamageStatusEffect;
};

/// A hit that heals the additional targets.
class BattleLeachStatusEffect final : public BattleStatusEffect {
public:
    using BattleStatusEffect::BattleStatusEffect;

    float DamageModifier() const { return StatusEffect().Impact + 1; }
};

/// Gives health back.
class BattleHealingStatusEffect final : public BattleStatusEffect {
public:
    using BattleStatusEffect::BattleStatusEffect;

    /// The share of the target's full health.
    float Modifier() const { return StatusEffect().Impact; }
};

/// Raises defence while it lasts.
class BattleShieldStatusEffect final : public BattleStatusEffect {
public:
    using BattleStatusEffect::BattleStatusEffect;

    float Amount() const { return StatusEffect().Impact; }
    void OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const override;
};

/// Raises attack while it lasts.
class BattleAttackBuffStatusEffect final : public BattleStatusEffect {
public:
    using BattleStatusEffect::BattleStatusEffect;

    float Amount() const { return StatusEffect().Impact; }
    void OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const override;
};

/// Makes the other side aim at its target first.
class BattleTauntStatusEffect final : public BattleStatusEffect {
public:
    using BattleStatusEffect::BattleStatusEffect;
};

} // namespace Duskmere
