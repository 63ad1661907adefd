/*
 * Picks the fighters that each effect of a skill will hit, and completes within OnEnter with two
 * lists that run parallel to the skill's effects. The living enemies are first put into one random
 * order with a taunting one in front, and effects aimed at enemies take from the front of it, so
 * they agree on whom they hit. A combo half that names its targets takes them from the acting side
 * instead. The flow must set both sides and the skill before it enters the state.
 */
#include "battle/flow/states/BattleChooseTargetsState.h"

#include "battle/model/IBattleSkill.h"
#include "battle/model/Rosters.h"
#include "battle/model/effects/ActiveStatusEffects.h"

namespace Duskmere {

namespace {

// An amount no greater than AllTargets means no limit. With a limit of 2, three characters are too
// many and two are not.
bool AreTooMany(const BattleCharacters& characters, int amount) {
    return amount > StatusEffect::AllTargets && std::ssize(characters) > amount;
}

} // namespace

BattleChooseTargetsState::BattleChooseTargetsState(Handle<const ActiveStatusEffects> activeEffects,
                                                   Handle<IRandom> random)
    : _activeEffects(std::move(activeEffects)), _random(std::move(random)) {}

void BattleChooseTargetsState::OnEnter() {
    if (!Enemy) {
        throw NullReferenceError("Enemy is null!");
    }
    if (!Skill) {
        throw NullReferenceError("Skill is null!");
    }
    FillRandomEnemyList();
    const ComboSkill* half = Skill->AsComboHalf();
    BattleChooseTargetResult result;
    for (const auto& effect : Skill->StatusEffects()) {
        IStatusEffect& definition = effect->StatusEffect();
        if (half && half->Targets) {
            result.Targets.push_back(GetCharacters(*half->Targets, definition.TargetsAmount));
            // The empty entry keeps both lists in step with the effects, since they are read back
            // by index.
            result.AdditionalTargets.emplace_back();
        } else {
            result.Targets.push_back(GetTargetsForEffect(definition.TargetType, definition.TargetsAmount));
            result.AdditionalTargets.push_back(GetTargetsForEffect(definition.Target2Type, definition.TargetsAmount));
        }
    }
    CompleteWith(std::move(result));
}

// Rebuilt on each entry, as the state is reused. If B taunts among A, B and C, the order is B, A,
// C or B, C, A, so an effect with one target always hits B.
void BattleChooseTargetsState::FillRandomEnemyList() {
    _enemyOrder.clear();
    BattleCharacters pool = AliveCharacters(Enemy->Characters());
    if (const auto taunter = GetTargetWithEffectOfType(pool, EffectType::Taunt)) {
        _enemyOrder.push_back(taunter);
        // Taken out of the pool so that the taunter is not drawn a second time.
        std::erase(pool, taunter);
    }
    while (!pool.empty()) {
        _enemyOrder.push_back(DrawFrom(pool, *_random));
    }
}

// The first match in roster order wins, and effects that are no longer active are ignored. A
// second taunter is drawn like the others.
Handle<IBattleCharacter> BattleChooseTargetsState::GetTargetWithEffectOfType(const BattleCharacters& characters,
                                                                             EffectType effectType) const {
    for (const auto& character : characters) {
        for (const auto& action : _activeEffects->GetActiveStatusEffectsForCharacter(character)) {
            const auto effect = action->StatusEffect();
            if (effect->IsActive() && effect->StatusEffect().EffectType == effectType) {
                return character;
            }
        }
    }
    return nullptr;
}

BattleCharacters BattleChooseTargetsState::GetTargetsForEffect(TargetType targetType, int amount) const {
    switch (targetType) {
    // The caster is taken whatever the amount, and without a check that it lives.
    case TargetType::Self: return {Skill->Caster()};
    case TargetType::SelfTeam: return KeepAtRandom(AliveCharacters(CharacterPlayer->Characters()), amount);
    case TargetType::Enemy: return GetRandomEnemyCharacters(amount);
    default: return {};
    }
}

// Trims a copy from the back, so the shared order stays whole for the next effect and the taunter
// is the last to go. From B, A, C an amount of 2 drops C.
BattleCharacters BattleChooseTargetsState::GetRandomEnemyCharacters(int amount) const {
    BattleCharacters enemies = _enemyOrder;
    while (AreTooMany(enemies, amount)) {
        enemies.pop_back();
    }
    return enemies;
}

BattleCharacters BattleChooseTargetsState::GetCharacters(const std::vector<CharacterId>& ids, int amount) const {
    BattleCharacters named;
    for (const CharacterId& id : ids) {
        std::ranges::copy(WithId(CharacterPlayer->Characters(), id), std::back_inserter(named));
    }
    return KeepAtRandom(std::move(named), amount);
}

// Draws the ones to leave out: five characters with an amount of 3 cost two draws, and a list
// within the limit costs none.
BattleCharacters BattleChooseTargetsState::KeepAtRandom(BattleCharacters characters, int amount) const {
    while (AreTooMany(characters, amount)) {
        DrawFrom(characters, *_random);
    }
    return characters;
}

} // namespace Duskmere
