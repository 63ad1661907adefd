#pragma once

#include "battle/model/effects/BattleStatusEffects.h"

namespace Duskmere {

/// What the actions share: who cast them at whom, and the turns that they have left.
class BattleBaseActionData : public Object, public IBattleActionData {
public:
    BattleBaseActionData(Handle<IBattleStatusEffect> statusEffect, CharacterDataPtr caster);

    Handle<IBattleStatusEffect> StatusEffect() const override { return _statusEffect; }
    const IBattleCharacterData& Caster() const override { return *_caster; }
    const BattleCharacters& Targets() const override { return _targets; }
    bool IsActive() const override;
    int TurnsLeft() const override { return _turnsLeft; }
    Task<> UpdateTurn(std::vector<CharacterDataPtr> targets, Handle<IEventBus> eventBus) override;
    void OnApplyStatusEffect(IBattleCharacterData&) const override {}

protected:
    /// Changes health at once, as far as it can go, and ends when the change has been shown.
    Task<> ChangeHealth(const IBattleCharacterData& target, int amount, IEventBus& eventBus) const;

private:
    Handle<IBattleStatusEffect> _statusEffect;
    CharacterDataPtr _caster;
    BattleCharacters _targets;
    int _turnsLeft;
};

/// Hits for the caster's attack times the modifier, less the target's defence.
class BattleDamageActionData : public BattleBaseActionData {
public:
    BattleDamageActionData(Handle<IBattleStatusEffect> statusEffect, CharacterDataPtr caster, float damageModifier);

    /// Before defence.
    int ActiveDamage() const;
    bool IsActive() const override;
    Task<> Apply(CharacterDataPtr target, std::vector<CharacterDataPtr> additionalTargets,
                 Handle<IEventBus> eventBus) override;

protected:
    int DamageTo(const IBattleCharacterData& target) const;

private:
    float _damageModifier;
};

/// Does nothing at the cast, and then hits at the start of each turn.
class BattleDamageOTActionData final : public BattleDamageActionData {
public:
    using BattleDamageActionData::BattleDamageActionData;

    bool IsActive() const override;
    Task<> UpdateTurn(std::vector<CharacterDataPtr> targets, Handle<IEventBus> eventBus) override;

private:
    bool _firstTurn = true;
};

/// Hits, and heals the additional targets by the whole damage, even when the victim had less health than that.
class BattleLeachActionData final : public BattleDamageActionData {
public:
    using BattleDamageActionData::BattleDamageActionData;

    Task<> Apply(CharacterDataPtr target, std::vector<CharacterDataPtr> additionalTargets,
                 Handle<IEventBus> eventBus) override;
};

/// Heals a share of the target's full health.
class BattleHealingActionData final : public BattleBaseActionData {
public:
    BattleHealingActionData(Handle<IBattleStatusEffect> statusEffect, CharacterDataPtr caster, float modifier);

    bool IsActive() const override;
    Task<> Apply(CharacterDataPtr target, std::vector<CharacterDataPtr> additionalTargets,
                 Handle<IEventBus> eventBus) override;

private:
    float _modifier;
};

/// A buff or a taunt: only reported at the cast, it works by being active.
class BattlePassiveActionData final : public BattleBaseActionData {
public:
    using BattleBaseActionData::BattleBaseActionData;

    void OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const override;
    Task<> Apply(CharacterDataPtr target, std::vector<CharacterDataPtr> additionalTargets,
                 Handle<IEventBus> eventBus) override;
};

} // namespace Duskmere
