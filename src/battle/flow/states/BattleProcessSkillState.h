#pragma once

#include "battle/flow/states/BaseBattleState.h"
#include "battle/model/IBattleSkill.h"

namespace Duskmere {

class ActiveStatusEffects;

/// Plays one skill, or one half of a combo, whose effects have been aimed. The effects follow one another, and each
/// reaches its targets side by side. Those that last become active only after the last has been applied.
class BattleProcessSkillState final : public BaseBattleState {
public:
    BattleProcessSkillState(Handle<IBattleSkillFactory> skillFactory, Handle<ActiveStatusEffects> activeEffects,
                            Handle<IEventBus> eventBus);

    void QueueSkill(Handle<IBattleSkill> skill) { _queuedSkill = std::move(skill); }
    void Clear() { _queuedSkill = nullptr; }
    void Dispose() override;

private:
    using ActionPtr = std::shared_ptr<IBattleActionData>;

    void OnEnter() override;
    Task<> Play(Handle<IBattleSkill> skill);
    /// Null for an effect that is not active.
    Task<ActionPtr> ProcessEffect(Handle<IBattleStatusEffect> effect);
    Task<> ProcessActionData(const Handle<IBattleCharacter>& target, IBattleActionData& actionData) const;

    Handle<IBattleSkillFactory> _skillFactory;
    Handle<ActiveStatusEffects> _activeEffects;
    Handle<IEventBus> _eventBus;
    Handle<IBattleSkill> _queuedSkill;
};

} // namespace Duskmere
