#pragma once

#include "battle/flow/IBattleBindable.h"
#include "battle/flow/states/BaseBattleState.h"

namespace Duskmere {

/// The sides are set up, and the battle is about to begin.
class BattleStartState final : public BaseBattleState {
    void OnEnter() override;
};

/// Counts the turn and gives it to the next side. Both counters are -1 before the first turn.
class BattleStartTurnState final : public BaseBattleState {
public:
    int CurrentPlayer() const { return _currentPlayer; }
    int CurrentTurn() const { return _currentTurn; }

private:
    static constexpr int TotalPlayers = 2;

    void OnEnter() override;

    int _currentPlayer = -1;
    int _currentTurn = -1;
};

/// A side has played.
class BattleEndTurnState final : public BaseBattleState {
    void OnEnter() override;
};

/// Ends a won battle a frame later, and any other when the player has closed its popup.
class BattleEndState final : public BaseBattleState {
public:
    Handle<IBattleBindable> BattleBindable;
    Duskmere::BattleResult BattleResult;

private:
    void OnEnter() override;
    Task<> CompleteNextFrame();
};

} // namespace Duskmere
