/*
 * Reads battles from the rows of a configuration section, and the limits common to them from a
 * second section, and stores both in the `IBattlesConfig` given to the constructor. That catalogue
 * is held by reference, so it must outlive the parser. The two loads share no other state.
 */
#include "battle/config/BattleConfigParser.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace Duskmere {

namespace {

constexpr char ID[] = "_Id";
constexpr char MAP_ID[] = "_MapId";
constexpr char ENEMIES[] = "_Enemies";
constexpr char ENEMY_LEVEL[] = "_Enemy{0}Level";
constexpr char FORCED_SKILLS[] = "_ForcedSkills";
constexpr char MAX_TURNS[] = "Combat_TimeOut";
constexpr char DEATH_COOLDOWN[] = "MC_Death_Cooldown";
constexpr char REVIVE_PERCENT[] = "Health_AfterDeath";

std::vector<BattleCharacterDefinition> ReadEnemies(const ConfigRow& row) {
    std::vector<BattleCharacterDefinition> enemies;
    for (const std::string& name : Split(row.Get<std::string>(ENEMIES), ',')) {
        // The level's column follows from the enemy's place in the list: the size is still 0 for
        // the first name, which reads `_Enemy1Level`, and the second reads `_Enemy2Level`.
        enemies.push_back({CharacterId(name), row.Get<int>(Format(ENEMY_LEVEL, enemies.size() + 1))});
    }
    return enemies;
}

std::optional<std::vector<SkillId>> ReadForcedSkills(const ConfigRow& row) {
    // Keeps a row that forces no skills apart from one that gives a list.
    if (!row.Has(FORCED_SKILLS)) {
        return std::nullopt;
    }
    std::vector<SkillId> skills;
    for (const std::string& name : Split(row.Get<std::string>(FORCED_SKILLS), ',')) {
        skills.emplace_back(name);
    }
    return skills;
}

} // namespace

BattleConfigParser::BattleConfigParser(ConfigSection config, IBattlesConfig& battlesConfig)
    : BaseConfigParser(std::move(config)), _battlesConfig(battlesConfig) {}

void BattleConfigParser::LoadBattleConfig() {
    for (const ConfigRow& row : _config) {
        // A row without enemies is no battle and is passed over, even if it has an id.
        if (!row.Has(ENEMIES)) {
            continue;
        }
        BattleConfig battle{.Id = row.Get<BattleId>(ID),
                            .MapId = row.Get<std::string>(MAP_ID),
                            .Enemies = ReadEnemies(row),
                            .ForcedSkills = ReadForcedSkills(row)};
        try {
            _battlesConfig.AddBattleConfig(std::move(battle));
        } catch (const ArgumentError&) {
            // The catalogue's own message names the id, but not the row that repeats it.
            row.Fail(ID, "An earlier row has the same id");
        }
    }
}

void BattleConfigParser::LoadBattleMiscConfig(const ConfigSection& misc) {
    const int maxTurns = misc.Parameter<int>(MAX_TURNS);
    const int deathCooldown = misc.Parameter<int>(DEATH_COOLDOWN);
    // Turns a fraction into whole percent and drops the rest: 0.5 gives 50, and 0.125 gives 12.
    const int revivePercent = static_cast<int>(misc.Parameter<float>(REVIVE_PERCENT) * 100.0F);
    _battlesConfig.SetBattlesParameters(maxTurns, deathCooldown, revivePercent);
}

} // namespace Duskmere
