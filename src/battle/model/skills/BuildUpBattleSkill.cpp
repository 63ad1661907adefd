/*
 * Adds a charge bar to the cooldown: both must be satisfied before the skill is ready, and
 * listeners hear of charging and casting through signals.
 */
#include "battle/model/skills/BuildUpBattleSkill.h"

namespace Duskmere {

BuildUpBattleSkill::BuildUpBattleSkill(std::shared_ptr<ISkill> skill,
                                       std::vector<std::shared_ptr<IBattleStatusEffect>> effects,
                                       Handle<IBattleCharacter> caster, Duskmere::BuildUpConfig buildUpConfig)
    : BattleSkill(std::move(skill), std::move(effects), std::move(caster)), _buildUpConfig(buildUpConfig) {}

void BuildUpBattleSkill::Accumulate(int amount) {
    _accumulated += amount;
    if (IsAvailable()) {
        BuildUpSkillAvailable.Raise(*this);
    }
}

bool BuildUpBattleSkill::IsAvailable() const {
    return BattleSkill::IsAvailable() && _accumulated >= _buildUpConfig.Required;
}

void BuildUpBattleSkill::OnTurnPassed() {
    // The turn is counted before the bar is fed, since Accumulate checks the cooldown too. With a
    // cooldown of 2, the second turn can then raise the signal at once.
    BattleSkill::OnTurnPassed();
    Accumulate(_buildUpConfig.Generation);
}

void BuildUpBattleSkill::OnAppliedSkill() {
    // Bar and cooldown are both reset before the signal, so listeners see the skill as spent.
    _accumulated = 0;
    BattleSkill::OnAppliedSkill();
    BuildUpSkillApplied.Raise(*this);
}

void BuildUpBattleSkill::Dispose() {
    BuildUpSkillAvailable.Clear();
    BuildUpSkillApplied.Clear();
    BattleSkill::Dispose();
}

} // namespace Duskmere
