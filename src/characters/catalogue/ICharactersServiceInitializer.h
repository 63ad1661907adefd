#pragma once

#include "characters/catalogue/CharacterBaseConfiguration.h"

namespace Duskmere {

/// How the section readers fill the character catalogue. A repeated character or rarity is an error.
class ICharactersServiceInitializer {
public:
    virtual ~ICharactersServiceInitializer() = default;

    virtual void AddCharacterBaseConfiguration(CharacterBaseConfiguration configuration) = 0;
    /// The experience needed to leave bond level 1, 2, 3 and so on.
    virtual void AddRequiredBondXpForCharacterRarity(const RarityType& rarity, std::vector<int> requiredXp) = 0;
    virtual void AddShardsToUnlock(const RarityType& rarity, int shards) = 0;
    virtual void AddHangoutCooldown(const RarityType& rarity, int hangoutCooldownDays) = 0;
    virtual void AddRarityStatsMultiplier(const RarityType& rarity, float multiplier) = 0;
    /// A repeated pair replaces the earlier amount.
    virtual void AddBondXpSources(const BondXpSourceAction& action, const BondXpCriteria& criteria, int amount) = 0;
};

} // namespace Duskmere
