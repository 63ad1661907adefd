#pragma once

#include "battle/model/IBattleCharacter.h"

namespace Duskmere {

/// A fighter: its health, its stats before any effect, and its skills, one of which may charge up over the turns.
class BattleCharacter : public Object, public IBattleCharacter {
public:
    BattleCharacter(Duskmere::CharacterId characterId, int health, int attack, int defence);

    /// A build-up skill becomes the fighter's own, but is not watched.
    void AddSkill(std::shared_ptr<IBattleSkill> skill);
    /// The first build-up skill of all becomes the fighter's own, and is watched.
    void AddSkills(const std::vector<std::shared_ptr<IBattleSkill>>& skills);

    bool IsAlive() const override { return _health > 0; }
    int MaxHealth() const override { return _maxHealth; }
    int Health() const override { return _health; }
    void SetHealth(int health) override;
    int BaseAttack() const override { return _baseAttack; }
    int BaseDefence() const override { return _baseDefence; }
    int AccumulatedBuildUp() const override;
    const Duskmere::CharacterId& CharacterId() const override { return _characterId; }
    BattleSkills Skills() const override;
    BuildUpSignal& BuildUpSkillAvailable() override { return _buildUpSkillAvailable; }
    Handle<Duskmere::BuildUpBattleSkill> BuildUpBattleSkill() const override { return _buildUpBattleSkill; }
    Handle<Duskmere::BuildUpBattleSkill> GetComboSkill(ISkill& skill) const override;
    void OnTurnPassed() override;
    void OnMCAddedToBuildUp(int buildUp) override;
    std::string ToString() const override;
    void Dispose() override;

protected:
    virtual void OnBuildUpSkillApplied(Duskmere::BuildUpBattleSkill&) {}

private:
    void OnBuildUpSkillAvailable(Duskmere::BuildUpBattleSkill& skill);
    std::vector<Duskmere::BuildUpBattleSkill*> BuildUpSkills() const;

    Duskmere::CharacterId _characterId;
    int _maxHealth;
    int _health;
    int _baseAttack;
    int _baseDefence;
    BuildUpSignal _buildUpSkillAvailable;
    Handle<Duskmere::BuildUpBattleSkill> _buildUpBattleSkill;
    std::vector<std::shared_ptr<IBattleSkill>> _skills;
};

} // namespace Duskmere
