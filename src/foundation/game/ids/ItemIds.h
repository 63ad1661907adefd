#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/StringId.h"

namespace Duskmere {

/// Anything that the inventory counts.
struct ResourceId : TypedId<ResourceId> {
    using TypedId::TypedId;
};

struct LevelUpItemId : TypedId<LevelUpItemId, ResourceId> {
    using TypedId::TypedId;
};

struct ClothesId : TypedId<ClothesId, ResourceId> {
    using TypedId::TypedId;
};

/// `ALL_CATEGORIES` is in the order of the wardrobe's buttons.
struct ClothesCategory : TypedId<ClothesCategory> {
    using TypedId::TypedId;

    static const ClothesCategory DRESS, TOP, BOTTOM, JACKET, SHOES, ACCESSORIES;
    static const std::vector<ClothesCategory> ALL_CATEGORIES;
};

inline const ClothesCategory ClothesCategory::DRESS{"Dress"};
inline const ClothesCategory ClothesCategory::TOP{"Top"};
inline const ClothesCategory ClothesCategory::BOTTOM{"Bottom"};
inline const ClothesCategory ClothesCategory::JACKET{"Jacket"};
inline const ClothesCategory ClothesCategory::SHOES{"Shoes"};
inline const ClothesCategory ClothesCategory::ACCESSORIES{"Accessories"};
inline const std::vector<ClothesCategory> ClothesCategory::ALL_CATEGORIES{JACKET, TOP,   BOTTOM,
                                                                          DRESS,  SHOES, ACCESSORIES};

struct ClothesSubCategoryId : TypedId<ClothesSubCategoryId> {
    using TypedId::TypedId;
};

/// The id of the bonus to `stat` that a worn piece of `category` gives `character`. Saved games hold these ids, so the
/// formula must stay, though it gives different pieces the same one.
inline int WornBonusId(const CharacterId& character, const StatType& stat, const ClothesCategory& category) {
    return character.Hash() & stat.Hash() & category.Hash();
}

struct RewardType : TypedId<RewardType> {
    using TypedId::TypedId;

    static const RewardType STATS, RESOURCES, SHARDS, CLOTHES, LEVEL_UP_ITEMS, BONDXP;
    static const std::vector<RewardType> ALL_REWARD_TYPES;

    static bool IsValidType(const RewardType& id) { return std::ranges::count(ALL_REWARD_TYPES, id) > 0; }
};

inline const RewardType RewardType::STATS{"Stats"};
inline const RewardType RewardType::RESOURCES{"Resources"};
inline const RewardType RewardType::SHARDS{"CharacterShard"};
inline const RewardType RewardType::CLOTHES{"Clothes"};
inline const RewardType RewardType::LEVEL_UP_ITEMS{"LevelUpItem"};
inline const RewardType RewardType::BONDXP{"Bond XP"};
inline const std::vector<RewardType> RewardType::ALL_REWARD_TYPES{STATS,   RESOURCES,      SHARDS,
                                                                  CLOTHES, LEVEL_UP_ITEMS, BONDXP};

} // namespace Duskmere
