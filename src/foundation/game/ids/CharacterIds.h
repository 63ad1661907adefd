/*
 * Gives characters, and the rarities, stats, skills, bond sources and tags that go with them, an
 * id class each. The classes take their constructors and behaviour from `TypedId` and add at most
 * named constants and a check. `BoxId` tells them apart at run time, so a class added here also
 * needs a place in its list, before its base; otherwise its ids are boxed as the base or as a
 * plain `StringId`.
 */
#pragma once

#include "foundation/game/ids/StringId.h"

namespace Duskmere {

/// The heroine, a contact or an enemy.
struct CharacterId : TypedId<CharacterId> {
    using TypedId::TypedId;
};

/// Its class is what marks a character as an enemy: ask `id.Is<EnemyCharacterId>()`.
struct EnemyCharacterId : TypedId<EnemyCharacterId, CharacterId> {
    using TypedId::TypedId;
};

namespace CharacterConstants {
inline constexpr char MAIN_CHARACTER_DISPLAY_NAME[] = "You";
// `MAIN_CHARACTER_ID` is built from this name, not from the display name, so the id reads
// "MainHeroine" and not "You".
inline constexpr char MAIN_CHARACTER_NAME[] = "MainHeroine";
inline constexpr char VESSALY_NAME[] = "Vessaly";
inline constexpr char INNER_THOUGHT_NAME[] = "InnerThought";
inline constexpr char NPC_CHARACTER_NAME[] = "NPC";
inline const CharacterId MAIN_CHARACTER_ID{MAIN_CHARACTER_NAME};
inline const CharacterId VESSALY_ID{VESSALY_NAME};
inline const CharacterId INNER_THOUGH_ID{INNER_THOUGHT_NAME};
} // namespace CharacterConstants

struct RarityType : TypedId<RarityType> {
    using TypedId::TypedId;

    // Only declared here, because a class is incomplete inside its own body. The definitions below
    // are `inline` so that several source files can include this header.
    static const RarityType COMMON, UNCOMMON, RARE, EPIC, LEGENDARY;
    static const std::vector<RarityType> ALL_RARITIES;

    // Constructing a `RarityType` does not consult the list, so a rarity left out of
    // `ALL_RARITIES` fails here even if it has a constant.
    static bool IsValidRarityType(const RarityType& id) { return std::ranges::count(ALL_RARITIES, id) > 0; }
};

inline const RarityType RarityType::COMMON{"Common"};
inline const RarityType RarityType::UNCOMMON{"Uncommon"};
inline const RarityType RarityType::RARE{"Rare"};
inline const RarityType RarityType::EPIC{"Epic"};
inline const RarityType RarityType::LEGENDARY{"Legendary"};
// Copies the five constants, so it must stay below them: they are initialised in the order of
// definition.
inline const std::vector<RarityType> RarityType::ALL_RARITIES{COMMON, UNCOMMON, RARE, EPIC, LEGENDARY};

struct StatType : TypedId<StatType> {
    using TypedId::TypedId;

    // A stat's hash goes into `WornBonusId`, whose results saved games hold, so a change that
    // alters the hash would part saved bonuses from their ids.
    static const StatType SMARTS, CHARM, COURAGE, KINDNESS, PERSISTENCE, ATTACK, HEALTH, DEFENSE;
};

inline const StatType StatType::SMARTS{"Smarts"};
inline const StatType StatType::CHARM{"Charm"};
inline const StatType StatType::COURAGE{"Courage"};
inline const StatType StatType::KINDNESS{"Kindness"};
inline const StatType StatType::PERSISTENCE{"Persistence"};
inline const StatType StatType::ATTACK{"Attack"};
inline const StatType StatType::HEALTH{"Health"};
inline const StatType StatType::DEFENSE{"Defense"};

/// Where a stat counts: in daily life or in battle.
struct StatCategory : TypedId<StatCategory> {
    using TypedId::TypedId;

    static const StatCategory SIMULATION, COMBAT;
};

// The text is "SIM", not the constant's full word.
inline const StatCategory StatCategory::SIMULATION{"SIM"};
inline const StatCategory StatCategory::COMBAT{"Combat"};

struct RelationshipType : TypedId<RelationshipType> {
    using TypedId::TypedId;
};

/// What earns bond experience.
struct BondXpSourceAction : TypedId<BondXpSourceAction> {
    using TypedId::TypedId;

    static const BondXpSourceAction HANG_OUT;
};

inline const BondXpSourceAction BondXpSourceAction::HANG_OUT{"HangOut"};

/// How well it was done.
struct BondXpCriteria : TypedId<BondXpCriteria> {
    using TypedId::TypedId;

    static const BondXpCriteria AVERAGE_DIALOGUE_ANSWER, PERFECT_DIALOGUE_ANSWER;
};

inline const BondXpCriteria BondXpCriteria::AVERAGE_DIALOGUE_ANSWER{"Average Dialogue Answer"};
inline const BondXpCriteria BondXpCriteria::PERFECT_DIALOGUE_ANSWER{"Perfect Dialogue Answer"};

struct SkillId : TypedId<SkillId> {
    using TypedId::TypedId;
};

struct StatusEffectId : TypedId<StatusEffectId> {
    using TypedId::TypedId;
};

/// Tags of all categories share one set of names.
struct TagId : TypedId<TagId> {
    using TypedId::TypedId;
};

struct TagCategory : TypedId<TagCategory> {
    using TypedId::TypedId;

    static const TagCategory CLOTHES, LOCATIONS, CHARACTERS;
};

inline const TagCategory TagCategory::CLOTHES{"clothes"};
inline const TagCategory TagCategory::LOCATIONS{"locations"};
inline const TagCategory TagCategory::CHARACTERS{"characters"};

} // namespace Duskmere
