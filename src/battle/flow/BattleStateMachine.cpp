/*
 * Runs a battle as a chain of awaited steps, where a step writes its inputs into a reusable state,
 * changes to it, and polls it each frame until it completes or fails. InitializeBattle has to come
 * first: it attaches the updater that advances the states and stores the battle data from which
 * later steps look up the two sides. Which side acts is read from the start-turn state. The steps
 * share one current state and write to the same state objects, so each must be awaited before the
 * next begins.
 */
#include "battle/flow/BattleStateMachine.h"

#include "battle/flow/states/BattleChooseTargetsState.h"
#include "battle/flow/states/BattleGenerateSkillsState.h"
#include "battle/flow/states/BattleGetSkillState.h"
#include "battle/flow/states/BattleInitializeState.h"
#include "battle/flow/states/BattleProcessSkillState.h"
#include "battle/flow/states/TurnStates.h"
#include "battle/model/Rosters.h"
#include "battle/model/effects/ActiveStatusEffects.h"
#include "battle/model/skills/BattleSkillsFactory.h"
#include "battle/model/skills/BuildUpBattleSkill.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

namespace {

/// An empty result stands in for that of a state which was finished before it had one.
template <class T>
T ResultAs(const std::shared_ptr<const IStateResult>& result) {
    // The cast gives null for a missing result as well as for one of another type, so both end in
    // a default T.
    const auto* typed = dynamic_cast<const T*>(result.get());
    return typed ? *typed : T();
}

// Gives the first match, or null when the side has no such fighter, in which case DoSkill passes
// over that half of the combo.
Handle<IBattleCharacter> GetCaster(const IBattlePlayer& player, const CharacterId& id) {
    const BattleCharacters casters = WithId(player.Characters(), id);
    return casters.empty() ? nullptr : casters.front();
}

// Effects and choices are paired by position, so the choice needs one entry per effect in both
// lists, in the order of the skill's effects. `at` throws if a list is shorter.
void SetTargets(const IBattleSkill& skill, const BattleChooseTargetResult& choice) {
    for (std::size_t index = 0; const auto& effect : skill.StatusEffects()) {
        effect->SetTargets(choice.Targets.at(index));
        effect->SetAdditionalTargets(choice.AdditionalTargets.at(index));
        ++index;
    }
}

} // namespace

// Keeps a second, base-typed pointer so that Halt can reach the state. It is called from the
// constructor's initializers, so `_states` must stay declared before the state members.
template <class State, class... Args>
std::shared_ptr<State> BattleStateMachine::AddState(Args&&... arguments) {
    const auto state = std::make_shared<State>(std::forward<Args>(arguments)...);
    _states.push_back(state);
    return state;
}

// The argument is moved from at once, so the later initializers read `_setup`. They run in the
// header's declaration order, which has to keep the factory and the active effects ahead of the
// states that receive them.
BattleStateMachine::BattleStateMachine(BattleSetup setup)
    : _setup(std::move(setup)),
      _skillFactory(std::make_shared<BattleSkillsFactory>(_setup.CharactersService, _setup.SkillsService)),
      _activeEffects(std::make_shared<ActiveStatusEffects>(_setup.EventBus)),
      _pauses(_setup.EventBus->Subscribe<BattlePauseEvent, BattleResumeEvent>(this)),
      _initializeState(AddState<BattleInitializeState>(_setup, _skillFactory)),
      _startState(AddState<BattleStartState>()), _startTurnState(AddState<BattleStartTurnState>()),
      _generateSkillsState(AddState<BattleGenerateSkillsState>(_setup.SkillsService, _setup.Random)),
      _getSkillState(AddState<BattleGetSkillState>(_setup.EventBus)),
      _chooseTargetsState(AddState<BattleChooseTargetsState>(_activeEffects, _setup.Random)),
      _processSkillState(AddState<BattleProcessSkillState>(_skillFactory, _activeEffects, _setup.EventBus)),
      _endTurnState(AddState<BattleEndTurnState>()), _endState(AddState<BattleEndState>()) {}

int BattleStateMachine::CurrentPlayer() const {
    return _startTurnState->CurrentPlayer();
}

int BattleStateMachine::CurrentTurn() const {
    return _startTurnState->CurrentTurn();
}

Task<> BattleStateMachine::WaitWhilePaused() {
    while (_battleIsPaused) {
        co_await NextFrame();
    }
}

Task<BattleData> BattleStateMachine::InitializeBattle() {
    // Must come before the first change of state: the wait in ChangeToStateAsync ends only if
    // something advances the machine.
    _updater = &_setup.Bindable->BattleNode().AddComponent<BattleStateMachineUpdater>();
    _updater->StateMachine = Share(this);
    _battleData = ResultAs<BattleInitializeStateResult>(co_await ChangeToStateAsync(_initializeState)).BattleData;
    co_await ChangeToStateAsync(_startState);
    co_await Announce(BattleStage::BattleInitialized);
    co_return _battleData;
}

Task<> BattleStateMachine::ProcessActiveEffects() {
    return _activeEffects->ProcessActiveEffects();
}

Task<int> BattleStateMachine::StartTurn() {
    co_await ChangeToStateAsync(_startTurnState);
    co_await Announce(BattleStage::BattleTurnStarted);
    co_return CurrentTurn();
}

Task<BattleSkills> BattleStateMachine::GenerateSkills(int characterId) {
    return GenerateSkills(CurrentPlayer(), characterId);
}

Task<BattleSkills> BattleStateMachine::GenerateSkills(int playerId, int characterId) {
    _generateSkillsState->Character = _battleData.Players.at(playerId)->Characters().at(characterId);
    _generateSkillsState->CharacterPlayer = ActingSide();
    _generateSkillsState->Enemy = OtherSide();
    co_return ResultAs<BattleGenerateSkillResult>(co_await ChangeToStateAsync(_generateSkillsState)).Skills;
}

// When the player leaves, the state is completed without a result, and the default result that
// ResultAs then makes carries the empty skill.
Task<Handle<IBattleSkill>> BattleStateMachine::GetPlayerCharacterSkill(BattleSkills skills) {
    _getSkillState->BattleBindable = _setup.Bindable;
    _getSkillState->Skills = std::move(skills);
    co_return ResultAs<BattleGetSkillResult>(co_await ChangeToStateAsync(_getSkillState)).Skill;
}

Task<> BattleStateMachine::DoSkill(Handle<IBattleSkill> skill) {
    const ComboSkill* combo = skill->AsComboHalf();
    if (!combo) {
        co_await QueueSkill(ActingSide(), OtherSide(), skill);
        co_return;
    }
    // An id without combo halves gives an empty list, so nothing is played. `value_or` returns the
    // list by value, which keeps it alive across the awaits in the loop.
    for (const auto& half : _setup.SkillsService->GetComboSkills(combo->BaseSkillId).value_or(ComboHalves())) {
        // A half that the player's leaving cut short is still playing, and the next must not start over it.
        if (const auto caster = GetCaster(*ActingSide(), half->Caster); caster && !_isForcedToFinish) {
            co_await QueueSkill(ActingSide(), OtherSide(), caster->GetComboSkill(*half));
        }
    }
}

Task<> BattleStateMachine::EndTurn() {
    return ChangeToStateAsync(_endTurnState);
}

Task<> BattleStateMachine::EndGame(BattleResult result) {
    _endState->BattleBindable = _setup.Bindable;
    _endState->BattleResult = std::move(result);
    co_await ChangeToStateAsync(_endState);
    co_await Announce(BattleStage::BattleEnded);
}

/// A pause would hold the way out as well, as when the tutorial that paused the battle has failed. It is lifted for the
/// whole bus, so that the views that wait for it let go too.
void BattleStateMachine::ForceFinishBattle() {
    // Set before the state is completed, because completing it lets DoSkill go on to its check
    // before the next half.
    _isForcedToFinish = true;
    if (_battleIsPaused) {
        _setup.EventBus->DispatchSync(BattleResumeEvent{});
    }
    if (const auto state = CurrentState()) {
        // Only the flag is set, so a state cut short leaves its result null. This touches the
        // current state alone; a step begun later resets its own state and runs as usual.
        state->IsCompleted = true;
    }
}

// Hooks throw into the updater's call, not into the coroutine that waits for the step. The
// exception is therefore stored in the state, and ChangeToStateAsync rethrows it to the flow. With
// no current state there is nowhere to store it, so it goes on to the caller.
void BattleStateMachine::Update(float delta) {
    try {
        StateMachine::Update(delta);
    } catch (const std::exception&) {
        const auto state = CurrentState();
        if (!state) {
            throw;
        }
        state->Failure = std::current_exception();
    }
}

void BattleStateMachine::Halt() {
    // The qualified call skips the override below, which would call Halt again and dispose of the
    // battle data.
    StateMachine::Dispose();
    _pauses.Reset();
    for (const auto& state : _states) {
        state->Dispose();
    }
    // Null if the battle was never initialized.
    if (_updater) {
        _updater->StateMachine = nullptr;
    }
}

void BattleStateMachine::Dispose() {
    Halt();
    // Goes last, once the states that work with the fighters have been stopped.
    _battleData.Dispose();
}

// Only raises the flag. The state under way plays on, and the next ChangeToStateAsync is what
// waits.
Task<> BattleStateMachine::OnEvent(BattlePauseEvent) {
    _battleIsPaused = true;
    return {};
}

Task<> BattleStateMachine::OnEvent(BattleResumeEvent) {
    _battleIsPaused = false;
    return {};
}

Task<std::shared_ptr<const IStateResult>>
BattleStateMachine::ChangeToStateAsync(std::shared_ptr<BaseBattleState> state) {
    co_await WaitWhilePaused();
    // States are reused, so without this the completed flag of the last run would end the wait at
    // once and hand back the old result.
    state->Reset();
    ChangeToState(state);
    while (!state->IsCompleted && !state->Failure) {
        co_await NextFrame();
    }
    // A failure wins over completion, so a state that has both still throws.
    if (state->Failure) {
        std::rethrow_exception(state->Failure);
    }
    co_return state->Result;
}

Task<> BattleStateMachine::Announce(BattleStage stage) const {
    return _setup.EventBus->Dispatch(BattleStageEvent{.Stage = stage});
}

Task<> BattleStateMachine::QueueSkill(Handle<IBattlePlayer> player, Handle<IBattlePlayer> enemy,
                                      Handle<IBattleSkill> skill) {
    const BattleChooseTargetResult choice = co_await ChooseTargets(player, enemy, skill);
    SetTargets(*skill, choice);
    // Queued before the change of state. Reset clears just the completion flag, the result and the
    // failure, so the queued skill survives it.
    _processSkillState->QueueSkill(skill);
    co_await ChangeToStateAsync(_processSkillState);
}

Task<BattleChooseTargetResult> BattleStateMachine::ChooseTargets(Handle<IBattlePlayer> player,
                                                                 Handle<IBattlePlayer> enemy,
                                                                 Handle<IBattleSkill> skill) {
    _chooseTargetsState->CharacterPlayer = std::move(player);
    _chooseTargetsState->Enemy = std::move(enemy);
    _chooseTargetsState->Skill = std::move(skill);
    co_return ResultAs<BattleChooseTargetResult>(co_await ChangeToStateAsync(_chooseTargetsState));
}

Handle<IBattlePlayer> BattleStateMachine::ActingSide() const {
    return _battleData.Players.at(CurrentPlayer());
}

// With two sides, 0 gives 1 and 1 gives 0. It is looked up on each call, so it follows the turn.
Handle<IBattlePlayer> BattleStateMachine::OtherSide() const {
    return _battleData.Players.at(CurrentPlayer() == 0 ? 1 : 0);
}

} // namespace Duskmere
