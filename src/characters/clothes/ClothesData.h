#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

/// One piece of clothing. The inventory counts the player's copies under the same id.
struct ClothesData {
    ClothesId Id;
    std::string Name;
    RarityType Rarity;
    ClothesCategory Category;
    ClothesSubCategoryId SubCategoryId;
    /// Whose wardrobe lists it.
    CharacterId Wearer;
    /// The stat that it raises while worn.
    std::optional<StatType> StatBuff;
    int StatIncreaseAmount = 0;
    std::vector<TagId> Tags;
};

} // namespace Duskmere
