#pragma once

#include "battle/model/IBattleSkill.h"

namespace Duskmere {

/// A skill that is ready at the start of a battle, and again once its cooldown has passed.
class BattleSkill : public Object, public virtual IBattleSkill {
public:
    BattleSkill(std::shared_ptr<ISkill> skill, std::vector<std::shared_ptr<IBattleStatusEffect>> effects,
                Handle<IBattleCharacter> caster);

    Handle<IBattleCharacter> Caster() const override { return _caster; }
    bool HasActiveStatusEffects() const override;
    bool IsAvailable() const override;
    const std::shared_ptr<ISkill>& Skill() const override { return _skill; }
    const Duskmere::SkillId& SkillId() const override { return _skill->SkillId; }
    const std::vector<std::shared_ptr<IBattleStatusEffect>>& StatusEffects() const override { return _statusEffects; }
    void OnTurnPassed() override;
    void OnAppliedSkill() override;
    std::string ToString() const override;
    void Dispose() override;

private:
    Handle<IBattleCharacter> _caster;
    std::shared_ptr<ISkill> _skill;
    std::vector<std::shared_ptr<IBattleStatusEffect>> _statusEffects;
    /// Its side's turns that have ended since the last cast.
    int _coolDownTurns;
};

} // namespace Duskmere
