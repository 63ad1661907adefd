/*
 * Answers whether a character can gain a level and at what price, and performs the level-up
 * through the inventory and characters services, reading levels and prices afresh on each call.
 */
#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/inventory/IInventoryService.h"
#include "characters/levelup/LevelUpItemsServiceData.h"
#include "platform/core/Handle.h"

namespace Duskmere {

/// The rules of paying for a level.
class LevelUpItemsLogic {
public:
    LevelUpItemsLogic(const LevelUpItemsServiceData& data, Handle<IInventoryService> inventoryService,
                      Handle<ICharactersService> charactersService);

    ResourceCost GetLevelUpNeededResources(const CharacterId& id) const;
    bool CanCharacterLevelUp(const CharacterId& id) const;
    bool IsCharacterAtMaxLevel(const CharacterId& id) const;
    void LevelUpCharacter(const CharacterId& id);

private:
    const RarityType& CostRarityOf(const CharacterId& id) const;

    // Held by reference, so the tables must outlive this object; rows added after construction are
    // seen too.
    const LevelUpItemsServiceData& _data;
    Handle<IInventoryService> _inventoryService;
    Handle<ICharactersService> _charactersService;
};

} // namespace Duskmere
