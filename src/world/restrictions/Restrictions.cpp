/*
 * Tests the player's progress against fixed requirements, covering stats, clothes, levels, bonds
 * and completed actions. Each restriction stores its service and its target when built, then asks
 * the service afresh on every test. No result is kept, so a restriction can hold at one moment and
 * fail at the next.
 */
#include "world/restrictions/Restrictions.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/IClothesService.h"
#include "story/missions/ICampaignService.h"

namespace Duskmere {

StatRestriction::StatRestriction(Handle<ICharactersService> charactersService, Duskmere::CharacterId characterId,
                                 Duskmere::StatType statType, int amount)
    : _charactersService(std::move(charactersService)), _characterId(std::move(characterId)),
      _statType(std::move(statType)), _amount(amount) {}

bool StatRestriction::IsFulfilled() const {
    // Compares the scaled stat value, and reaching the amount is enough: with an amount of 5, a
    // value of 5 passes and 4 fails.
    return _charactersService->GetScaledStatValue(_characterId, _statType) >= _amount;
}

ClothesTagRestriction::ClothesTagRestriction(Handle<IClothesService> clothesService, Duskmere::CharacterId characterId,
                                             Duskmere::TagId tagId)
    : _clothesService(std::move(clothesService)), _characterId(std::move(characterId)), _tagId(std::move(tagId)) {}

bool ClothesTagRestriction::IsFulfilled() const {
    // Asks what is worn now, so taking the clothes off ends it. The clothes matching condition
    // puts the same question.
    return _clothesService->IsClothesWithTagEquipped(_characterId, _tagId);
}

CharacterLevelRestriction::CharacterLevelRestriction(Handle<ICharactersService> charactersService,
                                                     Duskmere::CharacterId characterId, int characterLevel)
    : _charactersService(std::move(charactersService)), _characterId(std::move(characterId)),
      _characterLevel(characterLevel) {}

bool CharacterLevelRestriction::IsFulfilled() const {
    // The level is a minimum, so a character who has passed it still qualifies.
    return _charactersService->GetLevel(_characterId) >= _characterLevel;
}

CharacterBondLevelRestriction::CharacterBondLevelRestriction(Handle<ICharactersService> charactersService,
                                                             Duskmere::CharacterId characterId, int characterBondLevel)
    : _charactersService(std::move(charactersService)), _characterId(std::move(characterId)),
      _characterBondLevel(characterBondLevel) {}

bool CharacterBondLevelRestriction::IsFulfilled() const {
    // Also a minimum, but measured on the bond level, which is separate from the character's own
    // level.
    return _charactersService->GetBondLevel(_characterId) >= _characterBondLevel;
}

UniqueActionCompletedRestriction::UniqueActionCompletedRestriction(Handle<ICampaignService> campaignService,
                                                                   SimActionId uniqueActionId)
    : _campaignService(std::move(campaignService)), _uniqueActionId(std::move(uniqueActionId)) {}

bool UniqueActionCompletedRestriction::IsFulfilled() const {
    // Relies on the campaign service's record, so nothing has to listen for the action being
    // completed.
    return _campaignService->IsUniqueActionCompleted(_uniqueActionId);
}

} // namespace Duskmere
