/*
 * Checks how the battle settings are read at login: a test fills the raw JSON sections, creates a
 * BattlesConfig on the bus and logs in, then reads typed values back or expects the login to
 * throw. The rows must be in place before LogIn, as that is when they are read.
 */
#include "battle/config/BattlesConfig.h"
#include "support/foundation/FoundationTest.h"

namespace Duskmere::Testing {
namespace {

using BattleConfigTest = FoundationTest;

TEST_F(BattleConfigTest, ReadsTheBattlesOfTheFirstLogin) {
    Config["Battles"] = ParseJson(R"([
        {"_Id": "Heading"},
        {"_Id": "Pair", "_MapId": "Park", "_Enemies": "a, b", "_Enemy1Level": 3, "_Enemy2Level": 5},
        {"_Id": "Forced", "_MapId": "Park", "_Enemies": "a", "_Enemy1Level": 1, "_ForcedSkills": "x,y"}])");
    Config["Misc"] = ParseJson(R"([{"_ParamName": "Combat_TimeOut", "_Value": 40},
        {"_ParamName": "MC_Death_Cooldown", "_Value": 2}, {"_ParamName": "Health_AfterDeath", "_Value": 0.3}])");
    BattlesConfig battles(Bus);
    LogIn();
    // A second login reads the same rows again. If it added to the first reading, each id would
    // count as repeated and throw.
    LogIn();

    const BattleConfig& pair = battles.GetBattleConfig(BattleId("Pair"));
    EXPECT_EQ(pair.MapId, "Park");
    ASSERT_EQ(pair.Enemies.size(), 2);
    EXPECT_EQ(pair.Enemies[0].Level, 3);
    EXPECT_EQ(pair.Enemies[1].Level, 5);
    // The list is split at the comma alone, so the space stays in the id. The levels are matched
    // by position, the second enemy taking "_Enemy2Level".
    EXPECT_EQ(pair.Enemies[1].CharacterId.Name(), " b");
    EXPECT_FALSE(pair.ForcedSkills);
    EXPECT_EQ(battles.GetBattleConfig(BattleId("Forced")).ForcedSkills, (std::vector{SkillId("x"), SkillId("y")}));
    // A row that holds nothing but an id is left out without an error.
    EXPECT_THROW(battles.GetBattleConfig(BattleId("Heading")), KeyNotFoundError);
    // The share of 0.3 is kept as a whole percentage, 30.
    EXPECT_EQ(std::tuple(battles.MaxTurns(), battles.DeathCooldown(), battles.RevivePercent()), std::tuple(40, 2, 30));
}

TEST_F(BattleConfigTest, FaultyDataFailsTheLogin) {
    const Json soundConfig = Config;
    const std::pair<const char*, const char*> faults[] = {
        {"Battles", R"([{"_Id": "A", "_MapId": "M", "_Enemies": "a,b", "_Enemy1Level": 1}])"},
        {"Battles", R"([{"_Id": "A", "_Enemies": "a", "_Enemy1Level": 1}])"},
        {"Battles", R"([{"_Id": "A", "_MapId": "M", "_Enemies": "a", "_Enemy1Level": 1},
                        {"_Id": "A", "_MapId": "M", "_Enemies": "a", "_Enemy1Level": 1}])"},
        {"Misc", R"([{"_ParamName": "Combat_TimeOut", "_Value": 40}])"}};
    for (const auto& [section, rows] : faults) {
        // Each round starts from the sound data and replaces one section, so the error can only
        // come from that section: a second enemy without a level, no map, a repeated id, absent
        // parameters.
        Config = soundConfig;
        Config[section] = ParseJson(rows);
        const BattlesConfig battles(Bus);
        EXPECT_THROW(LogIn(), Error) << rows;
    }
}

TEST_F(BattleConfigTest, ARepeatedBattleNamesItsRowAndValue) {
    Config["Battles"] = ParseJson(R"([{"_Id": "A", "_MapId": "M", "_Enemies": "a", "_Enemy1Level": 1},
                                      {"_Id": "A", "_MapId": "M", "_Enemies": "a", "_Enemy1Level": 1}])");
    const BattlesConfig battles(Bus);
    // Rows are counted from one, and the later of the two is blamed.
    EXPECT_THAT([&] { LogIn(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                      R"("Battles", row 2, key "_Id", value "A": An earlier row has the same id)")));
}

} // namespace
} // namespace Duskmere::Testing
