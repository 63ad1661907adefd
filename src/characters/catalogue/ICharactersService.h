#pragma once

#include "characters/catalogue/CharacterBaseConfiguration.h"

namespace Duskmere {

/// Everything about characters: their definitions, the player's progress with them, and the rules that change it.
/// Asking about a character's progress starts its saved record, with every number 0.
class ICharactersService {
public:
    virtual ~ICharactersService() = default;

    /// Neither checks nor deducts shards.
    virtual void UnlockCharacter(const CharacterId& id) = 0;
    /// Costs nothing and knows no top; the player's way is `ILevelUpItemsService::LevelUpCharacter`.
    virtual void LevelUpCharacter(const CharacterId& id) = 0;
    virtual void AddShards(const CharacterId& id, int shardsAmount, const std::optional<std::string>& source,
                           const std::optional<StringId>& sourceId) = 0;
    /// Throws unless the character is owned.
    virtual void AddBondXp(const CharacterId& id, int bondXpAmount) = 0;
    virtual bool CanBondLevelUp(const CharacterId& id) = 0;
    /// Does nothing without enough experience; any beyond enough is lost.
    virtual void LevelUpBond(const CharacterId& id) = 0;

    virtual bool IsCombatStat(const StatType& stat) const = 0;
    /// Does nothing for a character that is not owned.
    virtual void IncreaseStatIfPossible(const CharacterId& id, const StatType& stat, int amount) = 0;
    /// The stored amount with its modifiers or, for a character that is not owned, the base stat.
    virtual int GetStatValue(const CharacterId& id, const StatType& stat) = 0;
    virtual int GetScaledStatValue(const CharacterId& id, int level, const StatType& stat) = 0;
    /// At the character's present level.
    virtual int GetScaledStatValue(const CharacterId& id, const StatType& stat) = 0;

    /// Throws `KeyNotFoundError` for an unknown id. The reference lasts as long as the service.
    virtual const CharacterBaseConfiguration& GetConfiguration(const CharacterId& id) const = 0;
    virtual bool IsCharacterOwned(const CharacterId& id) = 0;
    /// 0 while the character is not owned.
    virtual int GetLevel(const CharacterId& id) = 0;
    virtual int GetMaxLevel(const CharacterId& id) = 0;
    virtual int GetRank(const CharacterId& id) = 0;
    virtual int GetShards(const CharacterId& id) = 0;
    virtual int GetShardsNeededToUnlock(const CharacterId& id) const = 0;
    virtual int GetShardsNeededToRankUp(const CharacterId& id) const = 0;
    virtual int GetBondLevel(const CharacterId& id) = 0;
    virtual int GetBondXp(const CharacterId& id) = 0;
    virtual int GetBondXpFromSource(const BondXpSourceAction& action, const BondXpCriteria& criteria) const = 0;
    /// Whether the bond level has passed the end of its table, so that no next level has a requirement.
    virtual bool IsBondComplete(const CharacterId& id) = 0;
    /// Throws once the bond is complete.
    virtual int GetRequiredBondXpToLevelUpBondLevel(const CharacterId& id) = 0;

    /// Everyone but the heroine, the guide and the enemies, in configuration order.
    virtual std::vector<CharacterId> GetAllContactIds() const = 0;
    /// The days that the contact still rests after a hangout.
    virtual int GetHangoutCooldown(const CharacterId& id) = 0;
    virtual void SetContactOnCooldown(const CharacterId& id) = 0;
    virtual RelationshipType GetRelationship(const CharacterId& id) const = 0;
    virtual const std::vector<SkillId>& GetSkills(const CharacterId& id) const = 0;
};

} // namespace Duskmere
