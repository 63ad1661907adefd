#pragma once

#include "battle/BattleEvents.h"
#include "battle/flow/BattleSetup.h"
#include "battle/flow/states/BaseBattleState.h"
#include "battle/model/characters/BattlePlayer.h"
#include "foundation/framework/statemachine/EngineStateMachineUpdater.h"

namespace Duskmere {

class ActiveStatusEffects;
class BattleChooseTargetsState;
class BattleEndState;
class BattleEndTurnState;
class BattleGenerateSkillsState;
class BattleGetSkillState;
class BattleInitializeState;
class BattleProcessSkillState;
class BattleSkillsFactory;
class BattleStartState;
class BattleStartTurnState;
struct BattleChooseTargetResult;

/// Runs the steps of a battle as states, for the controller to await one by one. Each takes at least a frame, and a
/// pause holds the battle between two of them, never inside one.
class BattleStateMachine final : public Object,
                                 public StateMachine<BaseBattleState>,
                                 IEventListener<BattlePauseEvent>,
                                 IEventListener<BattleResumeEvent> {
public:
    explicit BattleStateMachine(BattleSetup setup);

    /// An index into the battle data's sides.
    int CurrentPlayer() const;
    int CurrentTurn() const;
    /// The turn limit is reached.
    bool BattleEnded() const { return CurrentTurn() >= _setup.MaxTurns; }
    bool BattleIsPaused() const { return _battleIsPaused; }
    Task<> WaitWhilePaused();

    /// The machine advances from here on, with the bindable's node.
    Task<BattleData> InitializeBattle();
    Task<> ProcessActiveEffects();
    /// Gives the new turn's index.
    Task<int> StartTurn();
    /// The offer of the fighter at that place in the current side.
    Task<BattleSkills> GenerateSkills(int characterId);
    Task<BattleSkills> GenerateSkills(int playerId, int characterId);
    /// Empty when the player leaves instead.
    Task<Handle<IBattleSkill>> GetPlayerCharacterSkill(BattleSkills skills);
    /// A combo is played half by half, each by its own caster, living or dead.
    Task<> DoSkill(Handle<IBattleSkill> skill);
    Task<> EndTurn();
    Task<> EndGame(BattleResult result);

    /// Completes the current state, though what it has started plays on, and lifts a pause.
    void ForceFinishBattle();
    /// A state that throws fails, and so does the flow that waits for it.
    void Update(float delta) override;
    /// Stops every state and what it has started, and leaves the fighters to the views.
    void Halt();
    void Dispose() override;

private:
    class BattleStateMachineUpdater final : public EngineStateMachineUpdater<BaseBattleState> {};

    Task<> OnEvent(BattlePauseEvent event) override;
    Task<> OnEvent(BattleResumeEvent event) override;

    template <class State, class... Args>
    std::shared_ptr<State> AddState(Args&&... arguments);
    /// Gives the state's result, if it has one.
    Task<std::shared_ptr<const IStateResult>> ChangeToStateAsync(std::shared_ptr<BaseBattleState> state);
    Task<> Announce(BattleStage stage) const;
    Task<> QueueSkill(Handle<IBattlePlayer> player, Handle<IBattlePlayer> enemy, Handle<IBattleSkill> skill);
    Task<BattleChooseTargetResult> ChooseTargets(Handle<IBattlePlayer> player, Handle<IBattlePlayer> enemy,
                                                 Handle<IBattleSkill> skill);
    Handle<IBattlePlayer> ActingSide() const;
    Handle<IBattlePlayer> OtherSide() const;

    BattleSetup _setup;
    std::shared_ptr<BattleSkillsFactory> _skillFactory;
    std::shared_ptr<ActiveStatusEffects> _activeEffects;
    BattleData _battleData;
    bool _battleIsPaused = false;
    bool _isForcedToFinish = false;
    Handle<BattleStateMachineUpdater> _updater;
    Subscription _pauses;

    std::vector<std::shared_ptr<BaseBattleState>> _states;
    std::shared_ptr<BattleInitializeState> _initializeState;
    std::shared_ptr<BattleStartState> _startState;
    std::shared_ptr<BattleStartTurnState> _startTurnState;
    std::shared_ptr<BattleGenerateSkillsState> _generateSkillsState;
    std::shared_ptr<BattleGetSkillState> _getSkillState;
    std::shared_ptr<BattleChooseTargetsState> _chooseTargetsState;
    std::shared_ptr<BattleProcessSkillState> _processSkillState;
    std::shared_ptr<BattleEndTurnState> _endTurnState;
    std::shared_ptr<BattleEndState> _endState;
};

} // namespace Duskmere
