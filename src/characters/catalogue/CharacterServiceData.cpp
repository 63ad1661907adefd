/*
 * Stores the configured values and answers lookups on them. The Add methods fill the tables, and
 * the getters for values by rarity share RarityEntry, so a rarity missing from a table fails in
 * the same way in each of them. Contacts have no list of their own: they are picked out of all the
 * characters when asked for.
 */
#include "characters/catalogue/CharacterServiceData.h"

namespace Duskmere {
namespace {

// Returns a reference into the table, or throws ArgumentError naming the rarity and the table, so
// that a gap in the configuration can be traced to its section.
template <class T>
const T& RarityEntry(const OrderedMap<RarityType, T>& table, const RarityType& rarity, std::string_view tableName) {
    if (const T* entry = table.Find(rarity)) {
        return *entry;
    }
    throw ArgumentError(
        fmt::format("{} character rarity doesn't have a {} configuration associated", rarity, tableName));
}

// A contact is defined by exclusion: whoever is not one of the two fixed ids and does not carry an
// enemy id.
bool IsContact(const CharacterId& id) {
    return id != CharacterConstants::MAIN_CHARACTER_ID && id != CharacterConstants::VESSALY_ID &&
           !id.Is<EnemyCharacterId>();
}

} // namespace

void CharacterServiceData::AddCharacterBaseConfiguration(CharacterBaseConfiguration configuration) {
    // The id is copied out first, because the configuration that contains it is moved from in the
    // next call.
    const CharacterId id = configuration.Id;
    _characterConfigurations.Add(id, std::move(configuration));
}

void CharacterServiceData::AddRequiredBondXpForCharacterRarity(const RarityType& rarity, std::vector<int> requiredXp) {
    _requiredBondXp.Add(rarity, std::move(requiredXp));
}

void CharacterServiceData::AddShardsToUnlock(const RarityType& rarity, int shards) {
    _shardsToUnlock.Add(rarity, shards);
}

void CharacterServiceData::AddHangoutCooldown(const RarityType& rarity, int hangoutCooldownDays) {
    _hangoutCooldownInDays.Add(rarity, hangoutCooldownDays);
}

void CharacterServiceData::AddRarityStatsMultiplier(const RarityType& rarity, float multiplier) {
    _rarityStatsMultiplier.Add(rarity, multiplier);
}

void CharacterServiceData::AddBondXpSource(const BondXpSourceAction& action, const BondXpCriteria& criteria,
                                           int amount) {
    // The first source of an action creates the inner map that later criteria join.
    _bondXpSources[action].Set(criteria, amount);
}

bool CharacterServiceData::CharacterExists(const CharacterId& id) const {
    return _characterConfigurations.Contains(id);
}

const CharacterBaseConfiguration& CharacterServiceData::GetConfiguration(const CharacterId& id) const {
    return _characterConfigurations.At(id);
}

const std::vector<SkillId>& CharacterServiceData::GetSkills(const CharacterId& id) const {
    return GetConfiguration(id).Skills;
}

int CharacterServiceData::GetRequiredBondXp(const RarityType& rarity, int level) const {
    const std::vector<int>& requiredXp = RarityEntry(_requiredBondXp, rarity, "bondLevel");
    // Levels count from 1 and the list from 0. With {100, 250, 400}, level 1 needs 100 and level 3
    // needs 400, while level 4 throws.
    if (level > std::ssize(requiredXp)) {
        throw ArgumentError(fmt::format("{0} character rarity doesn't support bond level {1}", rarity, level));
    }
    // Without this check, level 0 would read the element before the start of the list.
    if (level < 1) {
        throw ArgumentOutOfRangeError(fmt::format("Bond levels start at 1, not at {}", level));
    }
    return requiredXp[level - 1];
}

int CharacterServiceData::GetBondLevelCount(const RarityType& rarity) const {
    return static_cast<int>(RarityEntry(_requiredBondXp, rarity, "bondLevel").size());
}

int CharacterServiceData::GetShardsToUnlock(const RarityType& rarity) const {
    return RarityEntry(_shardsToUnlock, rarity, "shards to unlock");
}

int CharacterServiceData::GetHangoutCooldownInDays(const RarityType& rarity) const {
    return RarityEntry(_hangoutCooldownInDays, rarity, "hangout cooldown");
}

float CharacterServiceData::GetRarityStatsMultiplier(const RarityType& rarity) const {
    return RarityEntry(_rarityStatsMultiplier, rarity, "stats multiplier");
}

int CharacterServiceData::GetBondXpFromSource(const BondXpSourceAction& action, const BondXpCriteria& criteria) const {
    const auto* amounts = _bondXpSources.Find(action);
    // The action is checked before the criteria, so an unknown action and an unknown criteria end
    // in the same error, which names both.
    if (!amounts || !amounts->Contains(criteria)) {
        throw ArgumentError(fmt::format("The bond xp source {0} - {1} doesn't exist", action, criteria));
    }
    return amounts->At(criteria);
}

std::vector<CharacterId> CharacterServiceData::GetAllContactIds() const {
    std::vector<CharacterId> ids = _characterConfigurations.Keys();
    // Only the list of keys is thinned out; the catalogue keeps its characters, and the remaining
    // ids keep their order.
    std::erase_if(ids, std::not_fn(IsContact));
    return ids;
}

} // namespace Duskmere
