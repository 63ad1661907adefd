#pragma once

#include "battle/flow/states/BaseBattleState.h"
#include "battle/model/IBattlePlayer.h"
#include "platform/core/Random.h"

namespace Duskmere {

class ActiveStatusEffects;

/// One list for each status effect of the skill, in its order.
struct BattleChooseTargetResult : IStateResult {
    std::vector<BattleCharacters> Targets;
    std::vector<BattleCharacters> AdditionalTargets;
};

/// Decides whom each effect of a skill reaches. All its effects share one order of the enemies, so that they fall on
/// the same ones: a taunter first, and the rest by chance.
class BattleChooseTargetsState final : public BaseBattleState {
public:
    Handle<IBattlePlayer> CharacterPlayer;
    Handle<IBattlePlayer> Enemy;
    Handle<IBattleSkill> Skill;

    BattleChooseTargetsState(Handle<const ActiveStatusEffects> activeEffects, Handle<IRandom> random);

    void OnEnter() override;

private:
    void FillRandomEnemyList();
    Handle<IBattleCharacter> GetTargetWithEffectOfType(const BattleCharacters& characters, EffectType effectType) const;
    BattleCharacters GetTargetsForEffect(TargetType targetType, int amount) const;
    BattleCharacters GetRandomEnemyCharacters(int amount) const;
    /// Those of the caster's side that a combo names, living or dead.
    BattleCharacters GetCharacters(const std::vector<CharacterId>& ids, int amount) const;
    BattleCharacters KeepAtRandom(BattleCharacters characters, int amount) const;

    Handle<const ActiveStatusEffects> _activeEffects;
    Handle<IRandom> _random;
    BattleCharacters _enemyOrder;
};

} // namespace Duskmere
