#pragma once

#include "battle/model/IBattleCharacter.h"

namespace Duskmere {

/// A fighter's stats for one action. Both multipliers start at 1, for the active effects to raise.
class BattleCharacterData final : public IBattleCharacterData {
public:
    explicit BattleCharacterData(Handle<IBattleCharacter> battleCharacter) : _character(std::move(battleCharacter)) {}

    Handle<IBattleCharacter> BattleCharacter() const override { return _character; }
    int Attack() const override;
    int Defense() const override;
    int MaxHealth() const override { return _character->MaxHealth(); }
    float AttackModifier() const override { return _attackModifier; }
    void SetAttackModifier(float modifier) override { _attackModifier = modifier; }
    float Shield() const override { return _shield; }
    void SetShield(float shield) override { _shield = shield; }

private:
    Handle<IBattleCharacter> _character;
    float _attackModifier = 1;
    float _shield = 1;
};

} // namespace Duskmere
