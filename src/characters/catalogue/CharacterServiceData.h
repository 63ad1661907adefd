/*
 * Holds what the configuration says about characters and nothing about the player's progress.
 * CharacterService passes on the parsers' values through the Add methods, and the rules then read
 * them through the const getters. A character's own configuration gives its rarity, which is the
 * key to the tables of shards, cooldowns, multipliers and bond experience.
 */
#pragma once

#include "characters/catalogue/CharacterBaseConfiguration.h"

namespace Duskmere {

/// The catalogue of characters, with the tables that go by rarity and the sources of bond experience.
class CharacterServiceData {
public:
    void AddCharacterBaseConfiguration(CharacterBaseConfiguration configuration);
    void AddRequiredBondXpForCharacterRarity(const RarityType& rarity, std::vector<int> requiredXp);
    void AddShardsToUnlock(const RarityType& rarity, int shards);
    void AddHangoutCooldown(const RarityType& rarity, int hangoutCooldownDays);
    void AddRarityStatsMultiplier(const RarityType& rarity, float multiplier);
    void AddBondXpSource(const BondXpSourceAction& action, const BondXpCriteria& criteria, int amount);

    // Lets a caller test an id without fetching its configuration.
    bool CharacterExists(const CharacterId& id) const;
    const CharacterBaseConfiguration& GetConfiguration(const CharacterId& id) const;
    const std::vector<SkillId>& GetSkills(const CharacterId& id) const;
    /// The experience needed to leave that bond level.
    int GetRequiredBondXp(const RarityType& rarity, int level) const;
    // The number of levels that have a requirement; a bond above it is complete.
    int GetBondLevelCount(const RarityType& rarity) const;
    int GetShardsToUnlock(const RarityType& rarity) const;
    int GetHangoutCooldownInDays(const RarityType& rarity) const;
    float GetRarityStatsMultiplier(const RarityType& rarity) const;
    int GetBondXpFromSource(const BondXpSourceAction& action, const BondXpCriteria& criteria) const;
    std::vector<CharacterId> GetAllContactIds() const;

private:
    OrderedMap<CharacterId, CharacterBaseConfiguration> _characterConfigurations;
    // Element 0 is the requirement of bond level 1.
    OrderedMap<RarityType, std::vector<int>> _requiredBondXp;
    OrderedMap<RarityType, int> _shardsToUnlock;
    // Counted in game days, one of which is taken off at each new day.
    OrderedMap<RarityType, int> _hangoutCooldownInDays;
    OrderedMap<RarityType, float> _rarityStatsMultiplier;
    // Keyed by action first and by criteria second.
    OrderedMap<BondXpSourceAction, OrderedMap<BondXpCriteria, int>> _bondXpSources;
};

} // namespace Duskmere
