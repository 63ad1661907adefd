/*
 * Fills and searches the level-up tables, with costs found by rarity and then by level; a repeated
 * or absent cost row raises an error that names both keys.
 */
#include "characters/levelup/LevelUpItemsServiceData.h"

namespace Duskmere {

void LevelUpItemsServiceData::AddItemConfiguration(LevelUpItemData data) {
    // Copied before the move, as the order in which arguments are evaluated isn't fixed and
    // data.Id could already be emptied.
    const LevelUpItemId id = data.Id;
    _items.Add(id, std::move(data));
}

void LevelUpItemsServiceData::AddLevelUpData(const RarityType& rarity, int level, LevelUpItemProgressionData data) {
    if (HasLevelUpData(rarity, level)) {
        throw ArgumentError(fmt::format("Level {} of the rarity {} has two costs", level, rarity));
    }
    _costs[rarity].Add(level, std::move(data));
}

void LevelUpItemsServiceData::AddCharacterLevelUpData(const CharacterId& id, CharacterLevelUpItems ids) {
    _characterItems.Add(id, std::move(ids));
}

bool LevelUpItemsServiceData::HasLevelUpData(const RarityType& rarity, int level) const {
    // A rarity without a table gives null, which counts as having no row.
    const auto* levels = _costs.Find(rarity);
    return levels && levels->Contains(level);
}

const LevelUpItemProgressionData& LevelUpItemsServiceData::GetLevelUpData(const RarityType& rarity, int level) const {
    if (!HasLevelUpData(rarity, level)) {
        throw KeyNotFoundError(fmt::format("Level {} of the rarity {} has no cost", level, rarity));
    }
    return _costs.At(rarity).At(level);
}

} // namespace Duskmere
