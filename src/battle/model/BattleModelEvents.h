#pragma once

#include "battle/model/IBattleSkill.h"
#include "foundation/game/EventBase.h"

// What the rules tell the views. Each is awaited, so a battle goes on at the pace of its animations.

namespace Duskmere {

class MainBattleCharacter;

struct BattleEvent : EventBase {};

/// A cast begins; its cooldown has restarted, or its bar is empty.
struct SkillBattleEvent : BattleEvent {
    Handle<IBattleSkill> BattleSkill;
};

/// One effect of the cast is about to be applied.
struct SkillEffectBeginCastEvent : BattleEvent {
    Handle<IBattleSkill> BattleSkill;
    Handle<IBattleStatusEffect> StatusEffect;
};

/// An action reached one fighter, whose health has already changed.
struct BattleActionAppliedEvent : BattleEvent {
    Handle<IBattleCharacter> Caster;
    Handle<IBattleCharacter> Target;
    std::shared_ptr<const IBattleActionData> BattleActionData;
    /// The new health less the old.
    int HealthDelta = 0;
};

/// The bars of the side that has just played have charged.
struct BattleBuildUpUpdatedEvent : BattleEvent {
    BattleCharacters Characters;
};

/// The main character has fed the bars of her side.
struct BattleBuildUpUpdatedByMCEvent : BattleEvent {
    BattleCharacters Characters;
};

struct BattleStatusEffectActivatedEvent : EventBase {
    Handle<IBattleStatusEffect> StatusEffect;
    /// Of this cast.
    BattleCharacters Targets;
};

struct BattleStatusEffectRemovedEvent : EventBase {
    Handle<IBattleStatusEffect> StatusEffect;
    /// Of the cast that has run out; the status effect's own may be those of a later one.
    BattleCharacters Targets;
};

/// The fallen main character has counted another turn.
struct BattleMCUpdatedReviveEvent : BattleEvent {
    Handle<Duskmere::MainBattleCharacter> MainBattleCharacter;
};

struct BattleCharacterRevivedEvent : BattleEvent {
    Handle<Duskmere::MainBattleCharacter> MainBattleCharacter;
};

} // namespace Duskmere
