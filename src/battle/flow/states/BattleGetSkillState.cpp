/*
 * Presents the offer, announces it on the event bus and then asks for a pick. The state completes
 * when the callback handed over with the offer brings back the chosen skill.
 */
#include "battle/flow/states/BattleGetSkillState.h"

#include "battle/BattleEvents.h"

namespace Duskmere {

void BattleGetSkillState::OnEnter() {
    if (!BattleBindable) {
        throw NullReferenceError("BattleBindable is null!");
    }
    // Nothing could be picked from an empty offer, so it is refused before the scene shows
    // anything.
    if (Skills.empty()) {
        throw NullReferenceError("Skills list is null or empty!");
    }
    Start(ShowOffer());
}

Task<> BattleGetSkillState::ShowOffer() {
    BattleBindable->PresentAvailableSkills(
        Skills, [self = Handle(this)](Handle<IBattleSkill> skill) { self->OnChosenSkill(skill); });
    co_await _eventBus->Dispatch(BattleStageEvent{.Stage = BattleStage::BattleShowedSkills});
    // The player may have left while a tutorial held the stage.
    if (!IsCompleted) {
        BattleBindable->PickSkill();
    }
}

void BattleGetSkillState::OnChosenSkill(Handle<IBattleSkill> chosenSkill) {
    BattleGetSkillResult choice;
    choice.Skill = std::move(chosenSkill);
    CompleteWith(std::move(choice));
}

} // namespace Duskmere
