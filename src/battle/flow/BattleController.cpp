#include "battle/flow/BattleController.h"

#include "battle/flow/BattleStateMachine.h"
#include "battle/model/BattleModelEvents.h"
#include "battle/model/Rosters.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "characters/skills/ISkillsService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/ReportedError.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

namespace {

constexpr std::chrono::milliseconds ReviveDelay{500};

int GenerationOfMainCharacter(const ISkillsService& skillsService) {
    return skillsService.GetComboBuildUpConfig(CharacterConstants::MAIN_CHARACTER_ID)
        .value_or(BuildUpConfig())
        .Generation;
}

Handle<MainBattleCharacter> FindMainCharacter(const IBattlePlayer& player) {
    for (const auto& character : player.Characters()) {
        if (const auto mainCharacter = character.As<MainBattleCharacter>()) {
            return mainCharacter;
        }
    }
    return nullptr;
}

} // namespace

void LogBattleFailure(const std::exception_ptr& failure) {
    // One that was reported, such as the result's popup that could not open, was logged where it arose.
    if (!WasReported(failure)) {
        Log::Error(Format("The battle could not go on: {0}", MessageOf(failure)));
    }
}

BattleController::BattleController(BattleSetup setup, Handle<IClock> clock)
    : _bindable(setup.Bindable), _eventBus(setup.EventBus), _clock(std::move(clock)), _random(setup.Random),
      _mainCharacterGeneration(GenerationOfMainCharacter(*setup.SkillsService)),
      _stateMachine(std::make_shared<BattleStateMachine>(std::move(setup))), _startTime(_clock->UtcNow()) {}

void BattleController::Start(std::function<void()> initEnded, BattleEndedCallback battleEnded) {
    _flow.Run(Play(std::move(initEnded), std::move(battleEnded)));
}

bool BattleController::IsBattleOver() const {
    if (!_players[0] || !_players[1]) {
        return _isCancelled;
    }
    return !_players[0]->IsAlive() || !_players[1]->IsAlive() || _stateMachine->BattleEnded() || _isCancelled;
}

Handle<IBattlePlayer> BattleController::CurrentPlayer() const {
    return _players.at(_stateMachine->CurrentPlayer());
}

bool BattleController::IsAlly(const CharacterId& characterId) const {
    return _players[0]->HasCharacter(characterId);
}

Task<BattleResult> BattleController::RunBattle() {
    _startTime = _clock->UtcNow();
    while (!IsBattleOver()) {
        co_await ProcessTurn();
        if (!_isCancelled) {
            co_await EndTurn();
        }
    }
    const BattleResult result = SumUp();
    co_await _stateMachine->EndGame(result);
    co_return result;
}

Task<> BattleController::ProcessActiveEffects() {
    return _stateMachine->ProcessActiveEffects();
}

Task<> BattleController::ProcessTurn() {
    co_await ProcessActiveEffects();
    co_await _stateMachine->StartTurn();

    const BattleCharacters side = CurrentPlayer()->Characters();
    for (int place = 0; place < std::ssize(side) && !IsBattleOver(); ++place) {
        const auto& character = side[place];
        if (!character->IsAlive() && IsMainCharacter(character)) {
            co_await CountFallenTurn();
            co_await TryAndReviveMainCharacter();
        }
        if (character->IsAlive()) {
            co_await Act(place, character);
        }
    }
    if (IsBattleOver()) {
        co_return;
    }

    co_await ChargeSkills(side);
    if (const auto mainCharacter = FindMainCharacter(*CurrentPlayer());
        IsMainCharacter(mainCharacter) && mainCharacter->IsAlive()) {
        co_await FeedBuildUp(side);
    }
}

Task<> BattleController::EndTurn() {
    Log::Debug(Format("Ending Turn: {0}", _stateMachine->CurrentTurn()));
    return _stateMachine->EndTurn();
}

/// The fall that decided the battle plays on for a moment, and leaving then must not undo a win.
void BattleController::ForceFinishBattle() {
    if (IsBattleOver()) {
        return;
    }
    _isCancelled = true;
    _stateMachine->ForceFinishBattle();
}

void BattleController::Dispose() {
    _flow.Close();
    _stateMachine->Dispose();
}

/// Whatever fails on the way to the result, in a step or in a view that the step waits for, gives the battle up. The
/// scene going is no failure: it cancels the flow, and nobody is told.
Task<> BattleController::Play(std::function<void()> initEnded, BattleEndedCallback battleEnded) {
    std::exception_ptr failure;
    BattleResult result;
    try {
        co_await InitializeBattle(std::move(initEnded));
        result = co_await RunBattle();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        result = co_await GiveUp(failure);
    }
    if (battleEnded) {
        battleEnded(result);
    }
}

Task<> BattleController::InitializeBattle(std::function<void()> initEnded) {
    const BattleData battleData = co_await _stateMachine->InitializeBattle();
    _players = {battleData.Players[0], battleData.Players[1]};
    _mainCharacter = FindMainCharacter(*_players[0]);
    co_await NextFrame();
    initEnded();
}

/// The player leaves as after a retreat, once she has read why. What the failed step had started stops with it. Once
/// a side has fallen or the turn limit is reached, the outcome stands, as it does when she leaves then, and leads on
/// by itself: there is nothing to give up. The fight ends where it failed, whenever she closes the message.
Task<BattleResult> BattleController::GiveUp(std::exception_ptr failure) {
    LogBattleFailure(failure);
    _stateMachine->Halt();
    if (IsOutcomeDecided()) {
        co_return SumUp();
    }
    _isCancelled = true;
    const BattleResult result = SumUp();
    const TaskCompletionSource<> messageClosed;
    _bindable->ShowBattleFailedMessage([messageClosed] { messageClosed.TrySetResult(); });
    co_await messageClosed.GetTask();
    co_return result;
}

bool BattleController::IsOutcomeDecided() const {
    return !_isCancelled && _players[0] && _players[1] &&
           (!_players[0]->IsAlive() || !_players[1]->IsAlive() || _stateMachine->BattleEnded());
}

bool BattleController::IsMainCharacter(const Handle<IBattleCharacter>& character) const {
    return _mainCharacter && character.Get() == _mainCharacter.Get();
}

Task<> BattleController::CountFallenTurn() {
    _mainCharacter->CountCooldown();
    return _eventBus->Dispatch(BattleMCUpdatedReviveEvent{.MainBattleCharacter = _mainCharacter});
}

Task<bool> BattleController::TryAndReviveMainCharacter() {
    if (!_mainCharacter->CanRevive()) {
        co_return false;
    }
    co_await Delay(ReviveDelay);
    _mainCharacter->Revive();
    co_await _eventBus->Dispatch(BattleCharacterRevivedEvent{.MainBattleCharacter = _mainCharacter});
    co_await _eventBus->Dispatch(BattleStageEvent{.Stage = BattleStage::BattleMCRevived});
    co_return true;
}

Task<> BattleController::Act(int place, Handle<IBattleCharacter> character) {
    BattleSkills offer = co_await _stateMachine->GenerateSkills(place);
    // A player who has just left, say during the revive, is not asked for a skill.
    if (_isCancelled) {
        co_return;
    }
    if (offer.empty()) {
        throw InvalidOperationError(Format("Expected at least 1 skill for {0}", *character));
    }
    Log::Debug(Format("Available skills: {0}", NamesOf(offer)));
    const Handle<IBattleSkill> skill =
        IsMainCharacter(character) ? co_await AskPlayer(offer) : DrawFrom(offer, *_random);
    if (!IsBattleOver()) {
        co_await _stateMachine->DoSkill(skill);
    }
}

Task<Handle<IBattleSkill>> BattleController::AskPlayer(BattleSkills offer) {
    const Handle<IBattleSkill> skill = co_await _stateMachine->GetPlayerCharacterSkill(std::move(offer));
    if (skill) {
        _usedSkills.push_back(skill->Skill());
    }
    co_return skill;
}

/// The skills of the fallen charge too.
Task<> BattleController::ChargeSkills(BattleCharacters side) {
    for (const auto& character : side) {
        character->OnTurnPassed();
    }
    co_await _eventBus->Dispatch(BattleBuildUpUpdatedEvent{.Characters = side});
    co_await _stateMachine->WaitWhilePaused();
}

Task<> BattleController::FeedBuildUp(BattleCharacters side) {
    for (const auto& character : AliveCharacters(side)) {
        character->OnMCAddedToBuildUp(_mainCharacterGeneration);
    }
    co_await _eventBus->Dispatch(BattleBuildUpUpdatedByMCEvent{.Characters = side});
    co_await _stateMachine->WaitWhilePaused();
}

/// To be standing at the turn limit is to have won.
BattleResult BattleController::SumUp() const {
    using enum BattleResult::BattleOutcome;
    const std::chrono::duration<double> elapsed = _clock->UtcNow() - _startTime;
    BattleResult result{.Outcome = Cancelled,
                        .Duration = static_cast<std::int64_t>(std::ceil(static_cast<float>(elapsed.count()))),
                        .Turns = _stateMachine->CurrentTurn(),
                        .Skills = _usedSkills};
    if (!_isCancelled) {
        result.Outcome = _players[0]->IsAlive() ? Win : Lose;
    }
    return result;
}

} // namespace Duskmere
