#pragma once

#include "battle/model/IBattleStatusEffect.h"

namespace Duskmere {

/// One skill of one fighter, for the length of a battle.
class IBattleSkill : public IDisposable {
public:
    virtual Handle<IBattleCharacter> Caster() const = 0;
    virtual bool HasActiveStatusEffects() const = 0;
    virtual bool IsAvailable() const = 0;
    /// The definition.
    virtual const std::shared_ptr<ISkill>& Skill() const = 0;
    virtual const Duskmere::SkillId& SkillId() const = 0;
    /// In the definition's order.
    virtual const std::vector<std::shared_ptr<IBattleStatusEffect>>& StatusEffects() const = 0;
    virtual void OnTurnPassed() = 0;
    virtual void OnAppliedSkill() = 0;
    virtual std::string ToString() const = 0;

    /// The definition as half of a combo; null when it is none.
    const ComboSkill* AsComboHalf() const { return dynamic_cast<const ComboSkill*>(Skill().get()); }
};

/// A skill that needs a full bar.
class IBuildUpBattleSkill : public virtual IBattleSkill {
public:
    virtual int Accumulated() const = 0;
    virtual void Accumulate(int amount) = 0;
};

/// Turns the catalogue's definitions into the things that a battle works with.
class IBattleSkillFactory {
public:
    virtual ~IBattleSkillFactory() = default;

    virtual std::shared_ptr<IBattleSkill> GetBattleSkill(Handle<IBattleCharacter> character,
                                                         std::shared_ptr<ISkill> skill) const = 0;
    virtual std::shared_ptr<IBattleStatusEffect> GetBattleStatusEffect(Handle<IBattleCharacter> character,
                                                                       IStatusEffect& statusEffect) const = 0;
    /// For one cast, at the targets that the effect has now. `characterData` is the caster's.
    virtual std::shared_ptr<IBattleActionData> GetBattleActionData(Handle<IBattleStatusEffect> statusEffect,
                                                                   CharacterDataPtr characterData) const = 0;
};

} // namespace Duskmere
