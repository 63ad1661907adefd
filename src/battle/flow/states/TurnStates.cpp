/*
 * Holds the simple steps of a battle's flow. The start of the battle and the start and end of a
 * turn complete as soon as they are entered, while the end of the battle waits for a frame or for
 * the player.
 */
#include "battle/flow/states/TurnStates.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

namespace {

using Outcome = BattleResult::BattleOutcome;

const char* OutcomeName(Outcome outcome) {
    return outcome == Outcome::Win ? "Win" : outcome == Outcome::Lose ? "Lose" : "Cancelled";
}

} // namespace

void BattleStartState::OnEnter() {
    Log::Debug("Started Battle");
    IsCompleted = true;
}

void BattleStartTurnState::OnEnter() {
    // From -1 the first turn goes to player 0, the next to player 1, and then to 0 again. The turn
    // number does not wrap: turn 3 belongs to player 1.
    _currentPlayer = (_currentPlayer + 1) % TotalPlayers;
    ++_currentTurn;
    Log::Debug(Format("Starting Turn: {0} with player {1}", _currentTurn, _currentPlayer));
    IsCompleted = true;
}

void BattleEndTurnState::OnEnter() {
    Log::Debug("Ended Turn");
    IsCompleted = true;
}

void BattleEndState::OnEnter() {
    if (!BattleBindable) {
        throw NullReferenceError("BattleBindable is null!");
    }
    Log::Debug(Format("Battle is over with result: {0}", OutcomeName(BattleResult.Outcome)));
    if (BattleResult.Outcome == Outcome::Win) {
        Start(CompleteNextFrame());
        return;
    }
    BattleBindable->ShowBattleFinishedPopup(BattleResult, [self = Handle(this)] {
        // The popup may be closed after the state has gone, so the handle is tested first.
        if (self) {
            self->IsCompleted = true;
        }
    });
}

Task<> BattleEndState::CompleteNextFrame() {
    co_await NextFrame();
    IsCompleted = true;
}

} // namespace Duskmere
