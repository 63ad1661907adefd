/*
 * Keeps the combos that are open to the heroine and the count of turns towards her return. A
 * partner's ready skill adds her matching half to the list, and the applied signal takes a half
 * out again. After a fall, `CountCooldown` moves the count on until `CanRevive` holds, and
 * `Revive` resets it.
 */
#include "battle/model/characters/MainBattleCharacter.h"

#include "battle/model/Rounding.h"
#include "battle/model/skills/BuildUpBattleSkill.h"

namespace Duskmere {

MainBattleCharacter::MainBattleCharacter(Duskmere::CharacterId characterId, int health, int attack, int defence,
                                         int deathCooldown, int healthRevivePercent)
    : BattleCharacter(std::move(characterId), health, attack, defence), _deathCooldown(deathCooldown),
      _healthRevivePercent(healthRevivePercent) {}

void MainBattleCharacter::OnBuildUpSkillAvailable(const Duskmere::BuildUpBattleSkill& skill) {
    const ComboSkill* partnersHalf = skill.AsComboHalf();
    if (!partnersHalf) {
        return;
    }
    const auto ownHalf = GetComboSkill(partnersHalf->BaseSkillId).As<Duskmere::BuildUpBattleSkill>();
    // The ready signal can come more than once for the same combo, and her half must be listed
    // only once.
    if (ownHalf && std::ranges::find(_comboSkills, ownHalf) == _comboSkills.end()) {
        _comboSkills.push_back(ownHalf);
    }
}

Handle<IBattleSkill> MainBattleCharacter::GetComboSkill(const SkillId& baseSkillId) const {
    for (const auto& skill : Skills()) {
        // The shared base skill id is what pairs a partner's half with hers.
        if (const ComboSkill* half = skill->AsComboHalf(); half && half->BaseSkillId == baseSkillId) {
            return skill;
        }
    }
    return nullptr;
}

Handle<BuildUpBattleSkill> MainBattleCharacter::GetComboSkill(ISkill& skill) const {
    // Compares the address of the definition, so an equal copy would not be found.
    const auto found = std::ranges::find(_comboSkills, &skill, [](const auto& half) { return half->Skill().get(); });
    return found == _comboSkills.end() ? nullptr : *found;
}

bool MainBattleCharacter::CanRevive() const {
    return !IsAlive() && _turnsInCooldown >= _deathCooldown;
}

void MainBattleCharacter::CountCooldown() {
    if (IsAlive()) {
        throw InvalidOperationError("Should not call to count cooldown if the player is alive!");
    }
    // With a death cooldown of 2 the count runs -1, 0, 1, 2, so `CanRevive` holds after the third
    // call.
    ++_turnsInCooldown;
}

void MainBattleCharacter::Revive() {
    // Rounded up: 50 percent of 75 gives 38.
    SetHealth(ScaleRoundingUp(static_cast<float>(_healthRevivePercent) / 100.0F, MaxHealth()));
    _turnsInCooldown = NotCounting;
}

void MainBattleCharacter::OnBuildUpSkillApplied(Duskmere::BuildUpBattleSkill& skill) {
    std::erase(_comboSkills, Handle(&skill));
}

} // namespace Duskmere
