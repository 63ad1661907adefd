#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

enum class SkillType { Skill = 0, Special = 1, Combo = 2 };
enum class TargetType { None = 0, Self = 1, SelfTeam = 2, Enemy = 3 };
enum class EffectType {
    Damage = 0,
    Healing = 1,
    AttackBuff = 2,
    DefenceBuff = 3,
    DamageOT = 4,
    Taunt = 5,
    LifeStealing = 6
};
/// Where on its target an effect is shown.
enum class EffectFXSpawn { None = 0, Chest = 1, Floor = 2 };

void Describe(TypeBuilder<SkillType>& type);
void Describe(TypeBuilder<TargetType>& type);
void Describe(TypeBuilder<EffectType>& type);
void Describe(TypeBuilder<EffectFXSpawn>& type);

/// One thing that a skill does, and to whom. The name of a visual effect is empty for none.
struct StatusEffect {
    static constexpr int AllTargets = -1;

    Duskmere::StatusEffectId StatusEffectId;
    /// In turns.
    int Duration = 0;
    /// A factor: 1.5 is 150%.
    float Impact = 0;
    std::string Name;
    std::string Description;
    Duskmere::TargetType TargetType = TargetType::None;
    Duskmere::TargetType Target2Type = TargetType::None;
    /// How many, or `AllTargets`.
    int TargetsAmount = 0;
    Duskmere::EffectType EffectType = EffectType::Damage;
    std::string EffectFX;
    std::string OnHitEffectFX;
    Duskmere::EffectFXSpawn EffectFXSpawn = EffectFXSpawn::None;

    const std::string& ToString() const { return Name; }
};

/// What a fighter can do in a turn. This only describes it; using it is the battle's work.
struct Skill {
    virtual ~Skill() = default;

    Duskmere::SkillId SkillId;
    /// Two at most.
    std::vector<StatusEffect> StatusEffects;
    Duskmere::SkillType SkillType = SkillType::Skill;
    /// In turns.
    int CoolDown = 0;
    std::string Name;
    std::string Description;
    std::string Animation;
    std::string CastFX;
    /// Travels from the caster to each target.
    std::string TransitionFX;

    const std::string& ToString() const { return Name; }
};

/// Released when the special bar is full.
struct SpecialSkill : Skill {};

/// One half of a skill that two characters cast together.
struct ComboSkill : Skill {
    /// The id of the whole combo.
    Duskmere::SkillId BaseSkillId;
    CharacterId Caster;
    /// Absent for the last half, which is aimed by its effect's target types.
    std::optional<std::vector<CharacterId>> Targets;
};

// The read-only forms, in which the catalogue hands skills and effects out.
using ISkill = const Skill;
using IStatusEffect = const StatusEffect;

} // namespace Duskmere
