/*
 * Holds a fighter's state and passes calls on to its skills. Turns and build-up points go down to
 * the skills, and a skill's ready signal comes back up through the fighter's own signal, so
 * listeners need to know only the fighter. The skill to watch is chosen in `AddSkills`; before
 * that, nothing here raises the signal.
 */
#include "battle/model/characters/BattleCharacter.h"

#include "battle/model/skills/BuildUpBattleSkill.h"

namespace Duskmere {

BattleCharacter::BattleCharacter(Duskmere::CharacterId characterId, int health, int attack, int defence)
    : _characterId(std::move(characterId)), _maxHealth(health), _health(health), _baseAttack(attack),
      _baseDefence(defence) {}

void BattleCharacter::AddSkill(std::shared_ptr<IBattleSkill> skill) {
    if (auto* buildUp = dynamic_cast<Duskmere::BuildUpBattleSkill*>(skill.get())) {
        _buildUpBattleSkill = buildUp;
    }
    _skills.push_back(std::move(skill));
}

void BattleCharacter::AddSkills(const std::vector<std::shared_ptr<IBattleSkill>>& skills) {
    _skills.insert(_skills.end(), skills.begin(), skills.end());
    // Searches the whole list, so a build-up skill held before this call comes ahead of the new
    // ones.
    const auto buildUpSkills = BuildUpSkills();
    if (buildUpSkills.empty()) {
        return;
    }
    _buildUpBattleSkill = buildUpSkills.front();
    _buildUpBattleSkill->BuildUpSkillAvailable.Listen(this, [this](auto& skill) { OnBuildUpSkillAvailable(skill); });
    _buildUpBattleSkill->BuildUpSkillApplied.Listen(this, [this](auto& skill) { OnBuildUpSkillApplied(skill); });
}

void BattleCharacter::SetHealth(int health) {
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0.
    _health = std::max(0, std::min(health, _maxHealth));
}

int BattleCharacter::AccumulatedBuildUp() const {
    return _buildUpBattleSkill ? _buildUpBattleSkill->Accumulated() : 0;
}

BattleSkills BattleCharacter::Skills() const {
    return {_skills.begin(), _skills.end()};
}

Handle<BuildUpBattleSkill> BattleCharacter::GetComboSkill(ISkill&) const {
    // The argument plays no part here; `MainBattleCharacter` overrides this to search among her
    // combo halves.
    return _buildUpBattleSkill;
}

void BattleCharacter::OnTurnPassed() {
    for (const auto& skill : _skills) {
        skill->OnTurnPassed();
    }
}

void BattleCharacter::OnMCAddedToBuildUp(int buildUp) {
    // Feeds each build-up skill, not only the one that `AccumulatedBuildUp` reports.
    for (auto* skill : BuildUpSkills()) {
        skill->Accumulate(buildUp);
    }
}

std::string BattleCharacter::ToString() const {
    return _characterId.Name();
}

void BattleCharacter::Dispose() {
    // The list is emptied first, so a second call, even one made while a skill is being disposed,
    // disposes no skill twice.
    for (const auto& skill : std::exchange(_skills, {})) {
        skill->Dispose();
    }
    _buildUpSkillAvailable.Clear();
}

void BattleCharacter::OnBuildUpSkillAvailable(Duskmere::BuildUpBattleSkill& skill) {
    _buildUpSkillAvailable.Raise(skill);
}

std::vector<BuildUpBattleSkill*> BattleCharacter::BuildUpSkills() const {
    std::vector<Duskmere::BuildUpBattleSkill*> found;
    for (const auto& skill : _skills) {
        if (auto* buildUp = dynamic_cast<Duskmere::BuildUpBattleSkill*>(skill.get())) {
            found.push_back(buildUp);
        }
    }
    return found;
}

} // namespace Duskmere
