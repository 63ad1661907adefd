#pragma once

#include "foundation/game/ids/CharacterIds.h"

#include <functional>
#include <memory>
#include <vector>

namespace Duskmere {

struct Skill;

/// One fighter, before the battle.
struct BattleCharacterDefinition {
    Duskmere::CharacterId CharacterId;
    int Level = 0;
};

/// How a battle ended.
struct BattleResult {
    enum class BattleOutcome { Win, Lose, Cancelled };

    BattleOutcome Outcome = BattleOutcome::Win;
    /// In whole seconds.
    std::int64_t Duration = 0;
    int Turns = 0;
    /// What the main character chose, in order.
    std::vector<std::shared_ptr<const Skill>> Skills;
};

using BattleEndedCallback = std::function<void(const BattleResult&)>;

} // namespace Duskmere
