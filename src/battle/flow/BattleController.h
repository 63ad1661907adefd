#pragma once

#include "battle/flow/BattleSetup.h"
#include "battle/flow/IBattleController.h"
#include "platform/core/Clock.h"
#include "platform/tasks/CancellationScope.h"

namespace Duskmere {

class BattleStateMachine;
class MainBattleCharacter;

/// Writes down why a battle had to be given up.
void LogBattleFailure(const std::exception_ptr& failure);

/// Owns one battle: it lets the two sides take turns until the battle is over, brings the fallen main character back,
/// and sums the battle up. A failure anywhere before the result is logged, told to the player, and ends the battle as
/// if she had left.
class BattleController final : public Object, public IBattleController {
public:
    BattleController(BattleSetup setup, Handle<IClock> clock);

    /// `initEnded` runs a frame after the fighters were announced, before the first turn. `battleEnded` runs once.
    void Start(std::function<void()> initEnded, BattleEndedCallback battleEnded);

    bool IsBattleOver() const override;
    const BattlePlayers& Players() const override { return _players; }
    Handle<IBattlePlayer> CurrentPlayer() const;
    bool IsAlly(const CharacterId& characterId) const override;
    Task<BattleResult> RunBattle() override;
    Task<> ProcessActiveEffects() override;
    Task<> ProcessTurn() override;
    Task<> EndTurn() override;
    void ForceFinishBattle() override;
    /// Stops all that is under way, and frees the fighters.
    void Dispose() override;

private:
    Task<> Play(std::function<void()> initEnded, BattleEndedCallback battleEnded);
    Task<> InitializeBattle(std::function<void()> initEnded);
    Task<BattleResult> GiveUp(std::exception_ptr failure);
    bool IsOutcomeDecided() const;
    bool IsMainCharacter(const Handle<IBattleCharacter>& character) const;
    Task<> CountFallenTurn();
    Task<bool> TryAndReviveMainCharacter();
    Task<> Act(int place, Handle<IBattleCharacter> character);
    Task<Handle<IBattleSkill>> AskPlayer(BattleSkills offer);
    Task<> ChargeSkills(BattleCharacters side);
    Task<> FeedBuildUp(BattleCharacters side);
    BattleResult SumUp() const;

    Handle<IBattleBindable> _bindable;
    Handle<IEventBus> _eventBus;
    Handle<IClock> _clock;
    std::shared_ptr<IRandom> _random;
    /// What the main character adds to her side's bars each turn.
    int _mainCharacterGeneration;
    std::shared_ptr<BattleStateMachine> _stateMachine;
    BattlePlayers _players;
    Handle<MainBattleCharacter> _mainCharacter;
    bool _isCancelled = false;
    UtcTime _startTime;
    std::vector<std::shared_ptr<ISkill>> _usedSkills;
    CancellationScope _flow;
};

} // namespace Duskmere
