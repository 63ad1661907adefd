#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"

#include <array>

namespace Duskmere {

/// A material that characters need to rise a level.
struct LevelUpItemData {
    LevelUpItemId Id;
    std::string Name;
    RarityType Rarity;
    std::string Description;
};

inline constexpr std::size_t LevelUpItemsPerCharacter = 3;
/// A character's first, second and third item, as far as it has them.
using CharacterLevelUpItems = std::array<std::optional<LevelUpItemId>, LevelUpItemsPerCharacter>;
/// How many of each of a character's items; 0 for one that is not asked.
using LevelUpItemAmounts = std::array<std::int64_t, LevelUpItemsPerCharacter>;

/// What it takes to go from one level to the next.
struct LevelUpItemProgressionData {
    LevelUpItemAmounts ItemsAmount{};
    /// The price, in one currency.
    ResourceCost Cost;
};

/// Raises characters by paying for their levels. It reads the configuration when it is made, so whatever exists before
/// the login must take it as `Lazy`. A look-up of an unknown key throws `KeyNotFoundError`.
class ILevelUpItemsService {
public:
    virtual ~ILevelUpItemsService() = default;

    /// The currency, then the items. Throws for a character at the top.
    virtual ResourceCost GetLevelUpNeededResources(const CharacterId& characterId) const = 0;
    virtual RarityType GetItemRarity(const LevelUpItemId& levelUpItemId) const = 0;
    virtual bool CanCharacterLevelUp(const CharacterId& characterId) const = 0;
    /// True when the configuration has no price for the next level.
    virtual bool IsCharacterAtMaxLevel(const CharacterId& characterId) const = 0;
    /// Throws, and pays nothing, unless `CanCharacterLevelUp`.
    virtual void LevelUpCharacter(const CharacterId& characterId) = 0;
    virtual const LevelUpItemData& GetLevelUpItem(const LevelUpItemId& levelUpItemId) const = 0;
    virtual const LevelUpItemProgressionData& GetLevelUpData(const RarityType& rarity, int level) const = 0;
    virtual const CharacterLevelUpItems& GetCharacterLevelUpData(const CharacterId& id) const = 0;
};

/// How the section readers fill the level-up tables. A repeated key is an error.
class ILevelUpServiceInitializer {
public:
    virtual ~ILevelUpServiceInitializer() = default;

    virtual void AddItemConfiguration(LevelUpItemData data) = 0;
    virtual void AddLevelUpData(const RarityType& rarity, int level, LevelUpItemAmounts amounts, ResourceCost cost) = 0;
    virtual void AddCharacterLevelUpData(const CharacterId& id, CharacterLevelUpItems ids) = 0;
};

} // namespace Duskmere
