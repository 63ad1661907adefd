/*
 * Lists the enumerators of the four skill enums for the reflection builder. An enumerator added to
 * one of them in the header needs adding here too, or the builder is not told of it.
 */
#include "characters/skills/Skill.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<SkillType>& type) {
    using enum SkillType;
    type.Values<SkillType::Skill, Special, Combo>();
}

void Describe(TypeBuilder<TargetType>& type) {
    using enum TargetType;
    type.Values<None, Self, SelfTeam, Enemy>();
}

void Describe(TypeBuilder<EffectType>& type) {
    using enum EffectType;
    type.Values<Damage, Healing, AttackBuff, DefenceBuff, DamageOT, Taunt, LifeStealing>();
}

void Describe(TypeBuilder<EffectFXSpawn>& type) {
    using enum EffectFXSpawn;
    type.Values<None, Chest, Floor>();
}

} // namespace Duskmere
