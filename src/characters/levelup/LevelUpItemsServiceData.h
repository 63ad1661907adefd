/*
 * Keeps the level-up tables, filled through the Add methods and read by key, with HasLevelUpData
 * as the way to ask about a price row without risking the exception that GetLevelUpData throws.
 */
#pragma once

#include "characters/levelup/ILevelUpItemsService.h"

namespace Duskmere {

/// The level-up items, which of them each character needs, and the price of each level by rarity.
class LevelUpItemsServiceData {
public:
    void AddItemConfiguration(LevelUpItemData data);
    void AddLevelUpData(const RarityType& rarity, int level, LevelUpItemProgressionData data);
    void AddCharacterLevelUpData(const CharacterId& id, CharacterLevelUpItems ids);

    const LevelUpItemData& GetLevelUpItem(const LevelUpItemId& id) const { return _items.At(id); }
    bool HasLevelUpData(const RarityType& rarity, int level) const;
    const LevelUpItemProgressionData& GetLevelUpData(const RarityType& rarity, int level) const;
    const CharacterLevelUpItems& GetCharacterLevelUpData(const CharacterId& id) const { return _characterItems.At(id); }

private:
    OrderedMap<LevelUpItemId, LevelUpItemData> _items;
    // Keyed by rarity, then by the level being left: the row at 3 pays for going from 3 to 4.
    OrderedMap<RarityType, OrderedMap<int, LevelUpItemProgressionData>> _costs;
    OrderedMap<CharacterId, CharacterLevelUpItems> _characterItems;
};

} // namespace Duskmere
