#pragma once

#include "battle/model/IBattlePlayer.h"
#include "platform/tasks/Task.h"
#include "ui/scenes/BattleRecords.h"

#include <array>

namespace Duskmere {

/// The player's side, then the enemies.
using BattlePlayers = std::array<Handle<IBattlePlayer>, 2>;

/// Runs one battle. A turn is one side's turn.
class IBattleController : public IDisposable {
public:
    /// A side has fallen, the turn limit is reached, or the player has left. Before the sides are set up, only the
    /// last.
    virtual bool IsBattleOver() const = 0;
    /// Empty handles until the battle is set up.
    virtual const BattlePlayers& Players() const = 0;
    /// Whether a fighter of the player's side has that id.
    virtual bool IsAlly(const CharacterId& characterId) const = 0;
    /// The turns, then the end and its popup.
    virtual Task<BattleResult> RunBattle() = 0;
    virtual Task<> ProcessActiveEffects() = 0;
    virtual Task<> ProcessTurn() = 0;
    virtual Task<> EndTurn() = 0;
    /// Cancels the battle, which then ends in the usual way. Once the battle is over, it changes nothing.
    virtual void ForceFinishBattle() = 0;
};

} // namespace Duskmere
