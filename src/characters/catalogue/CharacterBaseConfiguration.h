#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/core/OrderedMap.h"

namespace Duskmere {

/// What the configuration says of the heroine, a contact or an enemy.
struct CharacterBaseConfiguration {
    /// Made as an `EnemyCharacterId` for enemies.
    CharacterId Id;
    std::string Name;
    Duskmere::PlanetId PlanetId;
    RarityType Rarity;
    std::vector<TagId> Tags;
    /// A stat that is absent here does not exist for the character.
    OrderedMap<StatType, int> BaseStats;
    /// Each stat's growth per level.
    OrderedMap<StatType, float> StatsMultipliers;
    /// The numbered skills, then the special skill, then the combo.
    std::vector<SkillId> Skills;
};

} // namespace Duskmere
