/*
 * Reads configuration rows and hands their contents to _initializer, one parser for each kind of
 * table. Characters are put together from fixed columns, then stats, multipliers and skills, whose
 * column names are built from a prefix or number. The stat helpers skip empty cells, so an absent
 * stat stays absent from the map. The enemies' parser has its own stat loaders, which read the
 * combat columns alone.
 */
#include "characters/catalogue/CharacterConfigParsers.h"

#include "foundation/game/config/ConfigParserHelper.h"
#include "foundation/game/utils/StringUtils.h"

namespace Duskmere {
namespace {

using StatNames = std::span<const std::string_view>;

// Each name serves twice, as part of a column name and as the StatType key, so renaming one
// changes both. The two lists share no name, which lets their stats go into a single map.
constexpr std::string_view SIM_STATS[] = {"Charm", "Smarts", "Courage", "Kindness", "Persistence"};
constexpr std::string_view COMBAT_STATS[] = {"Attack", "Health", "Defense"};
constexpr int NumberOfTags = 5;

/// Null and an empty text are how a spreadsheet writes an empty cell, so they are skipped like a missing one.
bool IsFilled(const ConfigRow& row, const std::string& key) {
    if (!row.Has(key)) {
        return false;
    }
    const Json& cell = row.Cell(key);
    // The string test has to stand before get_ref, which throws when the cell holds another type,
    // such as a number.
    return !cell.is_null() && !(cell.is_string() && cell.get_ref<const std::string&>().empty());
}

/// A stat is read as the authoring check reads it, so 62, 62.0 and "62" are the same; a cell that is no whole number
/// fails the login there, rather than leave the character without the stat until a fight asks for it.
void TryLoadStatCategory(const ConfigRow& row, std::string_view prefix, StatNames names,
                         OrderedMap<StatType, int>& stats) {
    for (const std::string_view name : names) {
        // The prefix "_Combat_BaseStat_" and the name "Attack" give the column
        // "_Combat_BaseStat_Attack". The stat itself is stored as plain "Attack".
        const std::string key = fmt::format("{}{}", prefix, name);
        if (IsFilled(row, key)) {
            stats.Add(StatType(std::string(name)), row.Get<int>(key));
        }
    }
}

void TryLoadStatMultiplier(const ConfigRow& row, std::string_view prefix, StatNames names,
                           OrderedMap<StatType, float>& multipliers) {
    for (const std::string_view name : names) {
        // The prefix "_" with "Charm" reads "_Charm_MP", and "_Combat_" with "Health" reads
        // "_Combat_Health_MP". The keys match those of the base stats, so both maps can be looked
        // up with the same StatType.
        const std::string key = fmt::format("{}{}_MP", prefix, name);
        if (IsFilled(row, key)) {
            multipliers.Add(StatType(std::string(name)), row.Get<float>(key));
        }
    }
}

// A cell of "10,20,30" becomes the numbers 10, 20 and 30. Text that cannot be parsed is reported
// through the row with its column name. Nothing is returned after that, so this path counts on
// Fail not coming back.
std::vector<int> ReadIntegers(const ConfigRow& row, std::string_view key) {
    const auto text = row.Get<std::string>(key);
    try {
        return StringUtils::SplitAndParseInt(text, ',');
    } catch (const FormatError& error) {
        row.Fail(key, error.what());
    }
}

} // namespace

// Each row holds one rarity and its whole list of bond XP amounts in a single cell.
void BondLevelConfigParser::LoadBondLevel() {
    for (const ConfigRow& row : _config) {
        const auto rarity = row.Get<RarityType>("_CharacterRarity");
        _initializer.AddRequiredBondXpForCharacterRarity(rarity, ReadIntegers(row, "_BondXp"));
    }
}

void BondXpSourceConfigParser::LoadBondXpSource() {
    for (const ConfigRow& row : _config) {
        const auto action = row.Get<BondXpSourceAction>("_SourceAction");
        const auto criteria = row.Get<BondXpCriteria>("_Criteria");
        _initializer.AddBondXpSources(action, criteria, row.Get<int>("_BondXP"));
    }
}

void CharacterRarityConfigParser::LoadCharacterRarity() {
    for (const ConfigRow& row : _config) {
        const auto rarity = row.Get<RarityType>("_Rarity");
        const auto shards = row.Get<int>("_ShardsToUnlock");
        const auto cooldownDays = row.Get<int>("_HangoutCooldownDays");
        // All four cells are read before the first Add call, so a cell that throws leaves nothing
        // of its row behind.
        const auto multiplier = row.Get<float>("_StatMP");
        _initializer.AddShardsToUnlock(rarity, shards);
        _initializer.AddHangoutCooldown(rarity, cooldownDays);
        _initializer.AddRarityStatsMultiplier(rarity, multiplier);
    }
}

void CharactersConfigParser::LoadCharacters() {
    for (const ConfigRow& row : _config) {
        CharacterBaseConfiguration character{
            .Id = CreateId(row.Get<std::string>(CharacterIdField())),
            .Name = row.Get<std::string>(CharacterNameField()),
            .PlanetId = row.Get<PlanetId>("_Planet"),
            .Rarity = row.Get<RarityType>("_CharacterRarity"),
            .Tags = ConfigParserHelper::GetTags(row, NumberOfTags, "_Char"),
        };
        // The maps and the skills start out empty and must be filled before the move below, after
        // which this object no longer holds the character.
        LoadStats(row, character.BaseStats);
        LoadStatsMultipliers(row, character.StatsMultipliers);
        character.Skills = TryLoadSkills(row);
        _initializer.AddCharacterBaseConfiguration(std::move(character));
    }
}

void CharactersConfigParser::LoadStats(const ConfigRow& row, OrderedMap<StatType, int>& stats) const {
    TryLoadStatCategory(row, "_SIM_BaseStat_", SIM_STATS, stats);
    TryLoadStatCategory(row, "_Combat_BaseStat_", COMBAT_STATS, stats);
}

void CharactersConfigParser::LoadStatsMultipliers(const ConfigRow& row,
                                                  OrderedMap<StatType, float>& multipliers) const {
    TryLoadStatMultiplier(row, "_", SIM_STATS, multipliers);
    TryLoadStatMultiplier(row, "_Combat_", COMBAT_STATS, multipliers);
}

// Absent skills leave no gap. With _Skill1ID, _Skill3ID and _SpecialSkillID present, the result
// has three entries and the special skill is at index 2. The order is kept, but an index alone
// does not tell which column a skill came from.
std::vector<SkillId> CharactersConfigParser::TryLoadSkills(const ConfigRow& row) const {
    std::vector<SkillId> skills;
    const auto addIfPresent = [&](std::string_view key) {
        if (const auto skill = row.Find<SkillId>(key)) {
            skills.push_back(*skill);
        }
    };
    // Column numbers start at 1 and include NumberOfSkills() itself.
    for (int number = 1; number <= NumberOfSkills(); ++number) {
        addIfPresent(fmt::format("_Skill{}ID", number));
    }
    addIfPresent("_SpecialSkillID");
    addIfPresent("_ComboSkill");
    return skills;
}

// Enemies get combat stats only, so a "_SIM_BaseStat_" column in their table would not be read.
void EnemiesConfigParser::LoadStats(const ConfigRow& row, OrderedMap<StatType, int>& stats) const {
    TryLoadStatCategory(row, "_Combat_BaseStat_", COMBAT_STATS, stats);
}

void EnemiesConfigParser::LoadStatsMultipliers(const ConfigRow& row, OrderedMap<StatType, float>& multipliers) const {
    TryLoadStatMultiplier(row, "_Combat_", COMBAT_STATS, multipliers);
}

} // namespace Duskmere
