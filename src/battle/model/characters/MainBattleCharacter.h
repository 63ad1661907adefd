#pragma once

#include "battle/model/characters/BattleCharacter.h"

namespace Duskmere {

/// The heroine in a battle. She comes back some turns after she falls, and she opens the combos that her partners have
/// made ready.
class MainBattleCharacter final : public BattleCharacter {
public:
    MainBattleCharacter(Duskmere::CharacterId characterId, int health, int attack, int defence, int deathCooldown,
                        int healthRevivePercent);

    /// Her halves of the combos that a partner has made ready.
    const std::vector<Handle<Duskmere::BuildUpBattleSkill>>& ComboSkills() const { return _comboSkills; }
    /// A partner's bar is full. A skill that is no half of a combo is not her concern.
    void OnBuildUpSkillAvailable(const Duskmere::BuildUpBattleSkill& skill);
    /// Her half of that combo, ready or not.
    Handle<IBattleSkill> GetComboSkill(const SkillId& baseSkillId) const;
    /// Only among `ComboSkills`.
    Handle<Duskmere::BuildUpBattleSkill> GetComboSkill(ISkill& skill) const override;

    /// -1 while she lives; each of her side's turns that she spends dead adds one.
    int TurnsInCooldown() const { return _turnsInCooldown; }
    int DeathCooldown() const { return _deathCooldown; }
    int HealthRevivePercent() const { return _healthRevivePercent; }
    bool CanRevive() const;
    /// Throws while she lives.
    void CountCooldown();
    void Revive();

private:
    static constexpr int NotCounting = -1;

    void OnBuildUpSkillApplied(Duskmere::BuildUpBattleSkill& skill) override;

    std::vector<Handle<Duskmere::BuildUpBattleSkill>> _comboSkills;
    int _turnsInCooldown = NotCounting;
    int _deathCooldown;
    int _healthRevivePercent;
};

} // namespace Duskmere
