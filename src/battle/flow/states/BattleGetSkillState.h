#pragma once

#include "battle/flow/IBattleBindable.h"
#include "battle/flow/states/BaseBattleState.h"
#include "foundation/eventbus/IEventBus.h"

namespace Duskmere {

struct BattleGetSkillResult : IStateResult {
    Handle<IBattleSkill> Skill;
};

/// Shows the main character's offer, and lasts until the player picks from it.
class BattleGetSkillState final : public BaseBattleState {
public:
    Handle<IBattleBindable> BattleBindable;
    BattleSkills Skills;

    explicit BattleGetSkillState(Handle<IEventBus> eventBus) : _eventBus(std::move(eventBus)) {}

private:
    void OnEnter() override;
    Task<> ShowOffer();
    void OnChosenSkill(Handle<IBattleSkill> chosenSkill);

    Handle<IEventBus> _eventBus;
};

} // namespace Duskmere
