/*
 * Passes the current shield or attack modifier plus the effect's impact back to the character
 * data, so effects applied in turn add up: 0.2 and then 0.3 ask for 0.5 more.
 */
#include "battle/model/effects/BattleStatusEffects.h"

namespace Duskmere {

BattleStatusEffect::BattleStatusEffect(Handle<IBattleCharacter> caster, Duskmere::StatusEffect statusEffect)
    : _caster(std::move(caster)), _statusEffect(std::move(statusEffect)) {}

void BattleStatusEffect::Dispose() {
    // Drops the links to other fighters but keeps the definition.
    _caster = nullptr;
    _targets.clear();
    _additionalTargets.clear();
}

void BattleShieldStatusEffect::OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const {
    battleCharacterData.SetShield(battleCharacterData.Shield() + Amount());
}

void BattleAttackBuffStatusEffect::OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const {
    battleCharacterData.SetAttackModifier(battleCharacterData.AttackModifier() + Amount());
}

} // namespace Duskmere
