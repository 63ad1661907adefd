#pragma once

#include "battle/model/IBattlePlayer.h"

#include <array>

namespace Duskmere {

/// Owns the fighters of one side.
struct BattleTeam {
    std::vector<std::shared_ptr<IBattleCharacter>> Characters;

    void Dispose();
};

/// One side of a battle.
class BattlePlayer final : public Object, public IBattlePlayer {
public:
    bool IsAlive() const override;
    void AddCharacters(std::vector<std::shared_ptr<IBattleCharacter>> characters) override;
    BattleCharacters Characters() const override;
    bool HasCharacter(const CharacterId& id) const override;
    std::string ToString() const override;
    void Dispose() override;

private:
    BattleTeam _team;
};

/// Owns both sides: the player's, then the enemies.
struct BattleData {
    std::array<std::shared_ptr<IBattlePlayer>, 2> Players;

    void Dispose();
};

} // namespace Duskmere
