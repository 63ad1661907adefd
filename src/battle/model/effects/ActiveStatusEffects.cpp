/*
 * Keeps the lasting effects and works out fighters' stats from them. Each request for stats starts
 * from fresh multipliers and lets every listed action aimed at that fighter change them, so
 * nothing has to be undone when an effect ends. Ticking uses the same path to give each action the
 * current stats of its targets.
 */
#include "battle/model/effects/ActiveStatusEffects.h"

#include "battle/model/BattleModelEvents.h"
#include "battle/model/Rosters.h"
#include "battle/model/characters/BattleCharacterData.h"

namespace Duskmere {

Task<> ActiveStatusEffects::AddActiveStatusEffect(std::shared_ptr<IBattleActionData> actionData) {
    // Listed before the event goes out, so handlers that ask for stats already find the effect
    // counted in.
    _active.push_back(actionData);
    return _eventBus->Dispatch(
        BattleStatusEffectActivatedEvent{.StatusEffect = actionData->StatusEffect(), .Targets = actionData->Targets()});
}

Task<> ActiveStatusEffects::ProcessActiveEffects() {
    Actions expired;
    // Walks a copy, because the list may change while a tick is awaited. An effect added meanwhile
    // first ticks at the next call.
    for (const auto& action : Actions(_active)) {
        co_await action->UpdateTurn(GetBattleCharacterData(AliveCharacters(action->Targets())), _eventBus);
        if (!action->IsActive()) {
            expired.push_back(action);
        }
    }
    // Removal waits until all have ticked, so an effect on its last turn is still listed when the
    // stats for later ticks are worked out.
    for (const auto& action : expired) {
        std::erase(_active, action);
        co_await _eventBus->Dispatch(
            BattleStatusEffectRemovedEvent{.StatusEffect = action->StatusEffect(), .Targets = action->Targets()});
    }
}

ActiveStatusEffects::Actions
ActiveStatusEffects::GetActiveStatusEffectsForCharacter(const Handle<IBattleCharacter>& character) const {
    Actions found;
    // Matches the targets of the cast, not the caster.
    std::ranges::copy_if(_active, std::back_inserter(found),
                         [&](const auto& action) { return std::ranges::count(action->Targets(), character) > 0; });
    return found;
}

CharacterDataPtr ActiveStatusEffects::GetBattleCharacterData(const Handle<IBattleCharacter>& battleCharacter) const {
    const auto data = std::make_shared<BattleCharacterData>(battleCharacter);
    ApplyStatusEffectsToCharacter(*data);
    return data;
}

std::vector<CharacterDataPtr>
ActiveStatusEffects::GetBattleCharacterData(const BattleCharacters& battleCharacters) const {
    std::vector<CharacterDataPtr> data;
    for (const auto& character : battleCharacters) {
        data.push_back(GetBattleCharacterData(character));
    }
    return data;
}

void ActiveStatusEffects::ApplyStatusEffectsToCharacter(IBattleCharacterData& battleCharacterData) const {
    for (const auto& action : GetActiveStatusEffectsForCharacter(battleCharacterData.BattleCharacter())) {
        action->OnApplyStatusEffect(battleCharacterData);
    }
}

} // namespace Duskmere
