/*
 * Runs the queued skill as a single coroutine, so QueueSkill must be called before the state is
 * entered. Play hands each effect to ProcessEffect, which turns it into an action and applies that
 * to the living targets through ProcessActionData. The state completes only when all of this, with
 * the events sent along the way, has been awaited.
 */
#include "battle/flow/states/BattleProcessSkillState.h"

#include "battle/model/BattleModelEvents.h"
#include "battle/model/effects/ActiveStatusEffects.h"

namespace Duskmere {

BattleProcessSkillState::BattleProcessSkillState(Handle<IBattleSkillFactory> skillFactory,
                                                 Handle<ActiveStatusEffects> activeEffects, Handle<IEventBus> eventBus)
    : _skillFactory(std::move(skillFactory)), _activeEffects(std::move(activeEffects)), _eventBus(std::move(eventBus)) {
}

void BattleProcessSkillState::Dispose() {
    Clear();
    BaseBattleState::Dispose();
}

void BattleProcessSkillState::OnEnter() {
    Start(Play(_queuedSkill));
}

Task<> BattleProcessSkillState::Play(Handle<IBattleSkill> skill) {
    // Comes before the event, so that listeners already see the restarted cooldown or the emptied
    // bar.
    skill->OnAppliedSkill();
    co_await _eventBus->Dispatch(SkillBattleEvent{.BattleSkill = skill});

    std::vector<ActionPtr> lasting;
    // Looping over a copy keeps the iteration valid if the skill's own list changes while the
    // coroutine is suspended.
    for (const auto& effect : std::vector(skill->StatusEffects())) {
        co_await _eventBus->Dispatch(SkillEffectBeginCastEvent{.BattleSkill = skill, .StatusEffect = effect});
        const ActionPtr action = co_await ProcessEffect(effect);
        if (action && !effect->IsOneShot()) {
            lasting.push_back(action);
        }
    }
    for (const ActionPtr& action : lasting) {
        co_await _activeEffects->AddActiveStatusEffect(action);
    }
    // The queue is emptied before completion is flagged; the other way round, a skill queued in
    // response could be wiped.
    Clear();
    IsCompleted = true;
}

Task<BattleProcessSkillState::ActionPtr> BattleProcessSkillState::ProcessEffect(Handle<IBattleStatusEffect> effect) {
    if (!effect->IsActive()) {
        co_return nullptr;
    }
    const ActionPtr action =
        _skillFactory->GetBattleActionData(effect, _activeEffects->GetBattleCharacterData(effect->Caster()));
    std::vector<Task<>> applications;
    // Life is checked anew for each effect, so a target felled by the first is passed over by the
    // second. With nobody left alive the action is still returned, and a lasting one still becomes
    // active.
    for (const auto& target : action->Targets()) {
        if (target->IsAlive()) {
            applications.push_back(ProcessActionData(target, *action));
        }
    }
    co_await WhenAll(std::move(applications));
    co_return action;
}

// Takes the action by reference, which holds because ProcessEffect keeps it until all the
// applications have finished.
Task<> BattleProcessSkillState::ProcessActionData(const Handle<IBattleCharacter>& target,
                                                  IBattleActionData& actionData) const {
    if (!actionData.IsActive()) {
        return {};
    }
    const BattleCharacters& additionalTargets = actionData.StatusEffect()->AdditionalTargets();
    return actionData.Apply(_activeEffects->GetBattleCharacterData(target),
                            _activeEffects->GetBattleCharacterData(additionalTargets), _eventBus);
}

} // namespace Duskmere
