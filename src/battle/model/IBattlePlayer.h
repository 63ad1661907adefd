#pragma once

#include "battle/model/IBattleCharacter.h"

namespace Duskmere {

enum class TeamType { Player = 0, Enemy = 1 };

/// One side of a battle.
class IBattlePlayer : public IDisposable {
public:
    /// While any of its fighters is.
    virtual bool IsAlive() const = 0;
    /// Replaces any earlier team.
    virtual void AddCharacters(std::vector<std::shared_ptr<IBattleCharacter>> characters) = 0;
    virtual BattleCharacters Characters() const = 0;
    virtual bool HasCharacter(const CharacterId& id) const = 0;
};

} // namespace Duskmere
