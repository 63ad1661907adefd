#pragma once

#include "battle/model/IBattleStatusEffect.h"

namespace Duskmere {

/// The ledger of the effects that outlast their cast, on both sides: buffs, taunts and damage over time.
class ActiveStatusEffects final : public Object {
public:
    using Actions = std::vector<std::shared_ptr<IBattleActionData>>;

    explicit ActiveStatusEffects(Handle<IEventBus> eventBus) : _eventBus(std::move(eventBus)) {}

    Task<> AddActiveStatusEffect(std::shared_ptr<IBattleActionData> actionData);
    /// At the start of either side's turn: every effect ticks, and then those that have run out go.
    Task<> ProcessActiveEffects();
    /// In the order they were added.
    Actions GetActiveStatusEffectsForCharacter(const Handle<IBattleCharacter>& character) const;
    /// The fighter's stats as they are now.
    CharacterDataPtr GetBattleCharacterData(const Handle<IBattleCharacter>& battleCharacter) const;
    std::vector<CharacterDataPtr> GetBattleCharacterData(const BattleCharacters& battleCharacters) const;

private:
    void ApplyStatusEffectsToCharacter(IBattleCharacterData& battleCharacterData) const;

    Handle<IEventBus> _eventBus;
    Actions _active;
};

} // namespace Duskmere
