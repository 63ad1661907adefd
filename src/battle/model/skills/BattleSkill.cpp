/*
 * Counts turns since the last cast and offers the skill again when the count reaches its cooldown.
 */
#include "battle/model/skills/BattleSkill.h"

namespace Duskmere {

// The count is read through _skill, since the parameter has been moved from; _skill must therefore
// stay declared before _coolDownTurns.
BattleSkill::BattleSkill(std::shared_ptr<ISkill> skill, std::vector<std::shared_ptr<IBattleStatusEffect>> effects,
                         Handle<IBattleCharacter> caster)
    : _caster(std::move(caster)), _skill(std::move(skill)), _statusEffects(std::move(effects)),
      _coolDownTurns(_skill->CoolDown) {}

bool BattleSkill::HasActiveStatusEffects() const {
    return std::ranges::any_of(_statusEffects, &IBattleStatusEffect::IsActive);
}

bool BattleSkill::IsAvailable() const {
    return _coolDownTurns >= _skill->CoolDown;
}

void BattleSkill::OnTurnPassed() {
    ++_coolDownTurns;
}

void BattleSkill::OnAppliedSkill() {
    _coolDownTurns = 0;
}

std::string BattleSkill::ToString() const {
    return _skill->ToString();
}

void BattleSkill::Dispose() {
    // The list is emptied first, so a second call finds nothing to dispose.
    for (const auto& effect : std::exchange(_statusEffects, {})) {
        effect->Dispose();
    }
}

} // namespace Duskmere
