#pragma once

#include "characters/skills/Skill.h"
#include "platform/container/Roles.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Duskmere {

class BuildUpBattleSkill;
class IBattleCharacter;
class IBattleSkill;

using BattleCharacters = std::vector<Handle<IBattleCharacter>>;
using BattleSkills = std::vector<Handle<IBattleSkill>>;
using BuildUpSignal = Signal<BuildUpBattleSkill&>;

/// One fighter of one battle. The same enemy may appear twice, so fighters are told apart by their handles, not by ids.
class IBattleCharacter : public IDisposable {
public:
    virtual bool IsAlive() const = 0;
    virtual int MaxHealth() const = 0;
    virtual int Health() const = 0;
    /// Kept between 0 and `MaxHealth`.
    virtual void SetHealth(int health) = 0;
    virtual int BaseAttack() const = 0;
    virtual int BaseDefence() const = 0;
    /// The points of the build-up skill; 0 without one.
    virtual int AccumulatedBuildUp() const = 0;
    virtual const Duskmere::CharacterId& CharacterId() const = 0;
    /// In the order they were added.
    virtual BattleSkills Skills() const = 0;
    /// Raised each time the build-up skill is found ready.
    virtual BuildUpSignal& BuildUpSkillAvailable() = 0;
    /// Empty without one.
    virtual Handle<Duskmere::BuildUpBattleSkill> BuildUpBattleSkill() const = 0;
    /// The battle skill with which this fighter casts that half of a combo.
    virtual Handle<Duskmere::BuildUpBattleSkill> GetComboSkill(ISkill& skill) const = 0;
    /// One of its side's turns has ended.
    virtual void OnTurnPassed() = 0;
    /// The main character fed the build-up bars.
    virtual void OnMCAddedToBuildUp(int buildUp) = 0;
    virtual std::string ToString() const = 0;
};

/// A fighter's effective stats at one moment, with its active status effects counted in.
class IBattleCharacterData {
public:
    virtual ~IBattleCharacterData() = default;

    virtual Handle<IBattleCharacter> BattleCharacter() const = 0;
    virtual int Attack() const = 0;
    virtual int Defense() const = 0;
    virtual int MaxHealth() const = 0;
    virtual float AttackModifier() const = 0;
    virtual void SetAttackModifier(float modifier) = 0;
    virtual float Shield() const = 0;
    virtual void SetShield(float shield) = 0;
};

using CharacterDataPtr = std::shared_ptr<const IBattleCharacterData>;

} // namespace Duskmere
