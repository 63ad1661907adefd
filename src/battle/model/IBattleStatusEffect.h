#pragma once

#include "battle/model/IBattleCharacter.h"
#include "foundation/eventbus/IEventBus.h"

namespace Duskmere {

/// One effect of one fighter's skill. It lasts the whole battle, and is aimed anew for every cast.
class IBattleStatusEffect : public IDisposable {
public:
    virtual Handle<IBattleCharacter> Caster() const = 0;
    /// Of the latest cast. Those of an earlier one are kept by its `IBattleActionData`.
    virtual const BattleCharacters& Targets() const = 0;
    virtual void SetTargets(BattleCharacters targets) = 0;
    /// Whom life stealing heals.
    virtual const BattleCharacters& AdditionalTargets() const = 0;
    virtual void SetAdditionalTargets(BattleCharacters targets) = 0;
    virtual IStatusEffect& StatusEffect() const = 0;
    virtual int Turns() const = 0;
    virtual bool IsActive() const = 0;
    /// It acts at the cast and does not last.
    virtual bool IsOneShot() const = 0;
    /// Lends the effect's multiplier, if it has one, to a target's stats.
    virtual void OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const = 0;
};

/// One cast of one status effect: it changes health, reports each change, and counts down what lasts.
class IBattleActionData {
public:
    virtual ~IBattleActionData() = default;

    virtual Handle<IBattleStatusEffect> StatusEffect() const = 0;
    /// As it was at the cast.
    virtual const IBattleCharacterData& Caster() const = 0;
    /// Whom this cast was aimed at, whatever later casts of the skill do.
    virtual const BattleCharacters& Targets() const = 0;
    virtual bool IsActive() const = 0;
    virtual int TurnsLeft() const = 0;
    /// At the start of either side's turn, with the targets that still live.
    virtual Task<> UpdateTurn(std::vector<CharacterDataPtr> targets, Handle<IEventBus> eventBus) = 0;
    virtual void OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const = 0;
    virtual Task<> Apply(CharacterDataPtr target, std::vector<CharacterDataPtr> additionalTargets,
                         Handle<IEventBus> eventBus) = 0;
};

} // namespace Duskmere
