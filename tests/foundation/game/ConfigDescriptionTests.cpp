/*
 * Checks that mistakes in the game's content are found and described at the right place. Each test
 * loads the shipped content afresh, edits it in memory, runs the check against the description of
 * the configuration and compares the texts of the faults. Most cases stand in tables: a Mistake
 * edits cells of one configuration row, a NewPlayerMistake edits by path, and a HarmlessEdit must
 * leave no fault at all. The edits lean on rows and ids of the shipped content, so changing that
 * content can call for changes here. Matchers differ on purpose: Contains and IsSupersetOf allow
 * for faults that follow from the first, while ElementsAre also demands that there are no others,
 * and that the order holds.
 */
#include "backend/Content.h"
#include "foundation/game/config/ConfigDescription.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "platform/device/Files.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Duskmere {
namespace {

using namespace Platform;
using testing::HasSubstr;

/// One mistake an author may make: the cells of a row of the shipped content that are changed (null removes a
/// cell), the column that the fault must name, and a piece of what it must say.
struct Mistake {
    const char* Section;
    // Counted from 0, while the fault's text counts from 1: row 0 here is "row 1" in the message.
    int Row;
    Json Cells;
    // Need not be a column that was edited. Removing "_Enemy2Level", for example, is reported at
    // "_Enemies", which lists the enemy that now has no level.
    const char* Column;
    const char* Fault;
};

// GoogleTest uses this operator to print the parameter when a case fails. It has to stay in the
// namespace of Mistake to be found.
std::ostream& operator<<(std::ostream& stream, const Mistake& mistake) {
    return stream << mistake.Section << " row " << mistake.Row + 1 << " " << WriteJson(mistake.Cells);
}

class ConfigDescriptionTest : public testing::TestWithParam<Mistake> {
protected:
    static std::vector<std::string> Faults(const Backend::Content& content) {
        std::vector<std::string> texts;
        for (const TableFault& fault : content.Check(DescribeConfiguration())) {
            texts.push_back(fault.Text());
        }
        return texts;
    }

    // GoogleTest makes a new fixture for each test, so edits to this copy do not reach the next
    // one. The path is relative to the folder in which the tests run.
    Backend::Content content = Backend::Content::Load("content");
};

// The ground for all the rest: as the unedited content gives no fault, whatever a later test finds
// comes from its edit.
TEST_F(ConfigDescriptionTest, TheShippedContentHasNoFault) {
    EXPECT_THAT(Faults(content), testing::IsEmpty());
}

TEST_P(ConfigDescriptionTest, EachMistakeIsNamedWithItsFileRowAndColumn) {
    const Mistake& mistake = GetParam();
    // at() throws for a section or row that does not exist, so an outdated table entry fails
    // instead of quietly creating data.
    Json& row = content.Config.at(mistake.Section).at(mistake.Row);
    for (const auto& [column, value] : mistake.Cells.items()) {
        if (value.is_null()) {
            row.erase(column);
        } else {
            // Creates the cell if the row lacks it, which is how a misspelt column such as
            // "_A1Reward_Nmae" gets in.
            row[column] = value;
        }
    }
    // RowLines holds the line of each row in the file as it was read. Edits in memory do not move
    // it, so the expected place remains the line that an author would open.
    const std::string place =
        fmt::format("config/{}.json:{}: row {}, column \"{}\"", mistake.Section,
                    content.Places.RowLines.at(mistake.Section).at(mistake.Row), mistake.Row + 1, mistake.Column);
    // One mistake may cause more faults elsewhere, so it is enough that one of them has both the
    // place and the text. AllOf makes sure that the two belong to the same fault.
    EXPECT_THAT(Faults(content), testing::Contains(testing::AllOf(HasSubstr(place), HasSubstr(mistake.Fault))));
}

// Builds the four cells of a reward, for example "_A1Reward_Type", "_A1Reward_Name",
// "_A1Reward_Chance" and "_A1Reward_Amount" for the prefix "_A1Reward". They come as a full set
// because a reward with a cell left out is a fault of its own and would hide the one under test.
Json Reward(const char* prefix, const char* type, const char* name, Json amount = 1, Json chance = 1) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array of
    // arrays.
    return {{std::string(prefix) + "_Type", type},
            {std::string(prefix) + "_Name", name},
            {std::string(prefix) + "_Chance", std::move(chance)},
            {std::string(prefix) + "_Amount", std::move(amount)}};
}

// The prefix is joined without an underscore, unlike that of a reward: "_A1" gives
// "_A1Restr_Type", "_A1Restr_Value" and "_A1Restr_Amount".
Json Restriction(const char* prefix, const char* type, const char* value, Json amount = 1) {
    return {{std::string(prefix) + "Restr_Type", type},
            {std::string(prefix) + "Restr_Value", value},
            {std::string(prefix) + "Restr_Amount", std::move(amount)}};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, ConfigDescriptionTest, testing::Values(
    Mistake{"Battles", 1, {{"_Enemy1Level", "one"}}, "_Enemy1Level", "not a whole number"},
    Mistake{"Enemies", 0, {{"_Combat_BaseStat_Attack", "strong"}}, "_Combat_BaseStat_Attack", "not a whole number"},
    Mistake{"MainStory", 0, {{"_A1Energy", 1.5}}, "_A1Energy", "not a whole number"},
    Mistake{"Skills", 0, {{"_SkillEffect1_Impact", "a lot"}}, "_SkillEffect1_Impact", "not a number"},
    Mistake{"MainStory", 0, {{"_A1UnlockedByShown", "yes"}}, "_A1UnlockedByShown", "neither true nor false"},
    Mistake{"Stats", 0, {{"_StatName", ""}}, "_StatName", "empty"},
    Mistake{"Characters", 0, {{"_CharacterName", nullptr}}, "_CharacterName", "required"},
    Mistake{"MainStory", 0, {{"_A1Reward_Nmae", "Courage"}}, "_A1Reward_Nmae", "no such column"},
    Mistake{"MainStory", 0, {{"_A1Reward_Amount", nullptr}}, "_A1Reward_Amount", "required beside"},
    Mistake{"GrindingActions", 0, {{"_GADay_Slot", "Noon"}}, "_GADay_Slot", "one of Any, Day, Evening, Duskmere"},
    Mistake{"SkillsEffects", 0, {{"_SkillEffectType", "Poison"}}, "_SkillEffectType", "one of"},
    Mistake{"SkillsEffects", 0, {{"_Target1", "Everyone"}}, "_Target1", "one of"},
    Mistake{"BondLevel", 0, {{"_BondXp", "100,x"}}, "_BondXp", "positive whole number"},
    Mistake{"BondXpSources", 0, {{"_Criteria", "Rude Answer"}}, "_Criteria", "one of"},
    Mistake{"ActionShopItems", 0, {{"_ItemDay", "MON, TUE"}}, "_ItemDay", "There is no day ' TUE'"}));

// Numbers of the right type but out of range. Some limits are fixed, such as a chance above 0 and
// up to 1. Others come from the rest of the content: an action may cost no more than the energy
// cap of 40, and a required character level depends on the character, up to 5 for Quenna but 1 for
// Vessaly. Setting a level-up row to level 6 leaves a gap, so the fault speaks of the step from
// level 5 that no row pays for.
INSTANTIATE_TEST_SUITE_P(Values, ConfigDescriptionTest, testing::Values(
    Mistake{"Misc", 0, {{"_Value", 0}}, "_Value", "1 or more"},
    Mistake{"Misc", 2, {{"_Value", 3}}, "_Value", "from more than 0 to 1"},
    Mistake{"Energy", 0, {{"_RefillTime", 0}}, "_RefillTime", "1 or more"},
    Mistake{"MainStory", 0, Reward("_MReward1", "Resources", "Coins", -5), "_MReward1_Amount", "1 or more"},
    Mistake{"ActionShopItems", 0, {{"_PriceAmount", 0}}, "_PriceAmount", "1 or more"},
    Mistake{"CharacterRarity", 0, {{"_ShardsToUnlock", 0}}, "_ShardsToUnlock", "1 or more"},
    Mistake{"Clothes", 0, {{"_StatIncrease", -1}}, "_StatIncrease", "1 or more"},
    Mistake{"GrindingActions", 0, {{"_GAEnergy", -1}}, "_GAEnergy", "0 or more"},
    Mistake{"MainStory", 0, {{"_A1Energy", 41}}, "_A1Energy", "40 or less"},
    Mistake{"MainStory", 0, Reward("_A1Reward", "Stats", "Courage", 1, 0),
            "_A1Reward_Chance", "from more than 0 to 1"},
    Mistake{"Battles", 1, {{"_Enemy1Level", 50}}, "_Enemy1Level", "10 or less"},
    Mistake{"ContactStories", 0, Restriction("_A1", "CharacterLevel", "Quenna", 9), "_A1Restr_Amount", "5 or less"},
    Mistake{"ContactStories", 0, Restriction("_M", "BondLevel", "Quenna", 6), "_MRestr_Amount", "5 or less"},
    Mistake{"ContactStories", 0, Restriction("_A1", "CharacterLevel", "Vessaly", 2), "_A1Restr_Amount", "1 or less"},
    Mistake{"CharactersLevelUp", 7, {{"_CharacterLevel", 6}}, "_CharacterLevel", "No row pays the step from level 5"},
    Mistake{"Subscriptions", 0, {{"_GAExpirationTimeInDays", 0}}, "_GAExpirationTimeInDays", "1 or more"}));

// Cells that name something which does not exist. A list is split at its commas and each part is
// looked up as it stands, so "MothHunt, TheWatch" fails on ' TheWatch' with its leading space, and
// the valid part is not reported. What a reward's name may refer to depends on the type beside it:
// the same cell is looked up among stats, clothes, characters or level-up items.
INSTANTIATE_TEST_SUITE_P(Ids, ConfigDescriptionTest, testing::Values(
    Mistake{"MainStory", 0, {{"_A1UnlockedBy", "NoSuchAction"}}, "_A1UnlockedBy", "no action 'NoSuchAction'"},
    Mistake{"GrindingActions", 0, {{"_GAUnlockedBy", "MothHunt,Nope"}}, "_GAUnlockedBy", "no action 'Nope'"},
    Mistake{"GrindingActions", 0, {{"_GAUnlockedBy", "MothHunt, TheWatch"}}, "_GAUnlockedBy",
            "no action ' TheWatch'"},
    Mistake{"Misc", 3, {{"_Value", "NoSuchAction"}}, "_Value", "no main story action 'NoSuchAction'"},
    Mistake{"MainStory", 0, Reward("_A1Reward", "Stats", "NoSuchStat"), "_A1Reward_Name", "no stat"},
    Mistake{"MainStory", 0, Reward("_A1Reward", "Luck", "Courage"), "_A1Reward_Type", "one of Stats"},
    Mistake{"MainStory", 0, Reward("_MReward2", "Resources", "NoSuchResource"), "_MReward2_Name",
            "no currency or level-up item or clothes"},
    Mistake{"GrindingActions", 0, Reward("_GAReward2", "CharacterShard", "Nobody"), "_GAReward2_Name",
            "no character 'Nobody'"},
    Mistake{"ContactStories", 0, Reward("_A1Reward", "Bond XP", "Nobody"), "_A1Reward_Name", "no character"},
    Mistake{"ActionShopItems", 0, Reward("_BaseReward1", "Clothes", "Cape"), "_BaseReward1_Name", "no clothes"},
    Mistake{"ActionMatchingGroups", 0, Reward("_GAReward_IfMatched", "LevelUpItem", "Rock"),
            "_GAReward_IfMatched_Name", "no level-up item"},
    Mistake{"MainStory", 0, {{"_A1Place", "Mars"}}, "_A1Place", "no place 'Mars'"},
    Mistake{"GrindingActions", 0, {{"_Place_ID", "Mars"}}, "_Place_ID", "no place"},
    Mistake{"New York", 1, {{"_PlaceTag1", "Loud"}}, "_PlaceTag1", "no location tag 'Loud'"},
    Mistake{"New York", 0, Restriction("_P", "ClothesTag", "Shiny"), "_PRestr_Value", "no clothes tag"},
    Mistake{"MainStory", 0, Restriction("_A1", "Stats", "Luck"), "_A1Restr_Value", "no stat"},
    Mistake{"Characters", 0, {{"_CharTag1", "Grumpy"}}, "_CharTag1", "no character tag"},
    Mistake{"Clothes", 0, {{"_ClothesTag1", "Shiny"}}, "_ClothesTag1", "no clothes tag"},
    Mistake{"TagsMatching", 0, {{"_LocationTagIds", "Loud"}}, "_LocationTagIds", "no location tag"},
    Mistake{"ActionMatchingGroups", 0, {{"_MatchCond1_Value", "Shiny"}}, "_MatchCond1_Value", "no clothes tag"},
    Mistake{"MainStory", 1, {{"_A2_CombatID", "Battle_Nowhere"}}, "_A2_CombatID", "no battle"},
    Mistake{"Battles", 1, {{"_Enemies", "Tickmoth,Dragon"}}, "_Enemies", "no enemy 'Dragon'"},
    Mistake{"Battles", 1, {{"_Enemy2Level", nullptr}}, "_Enemies", "Enemy 2 has no"},
    Mistake{"Battles", 1, {{"_ForcedSkills", "SecondHand,Fireball"}}, "_ForcedSkills", "no skill 'Fireball'"},
    Mistake{"Characters", 0, {{"_Skill3ID", "Fireball"}}, "_Skill3ID", "no skill"},
    Mistake{"Enemies", 0, {{"_Skill1ID", "Fireball"}}, "_Skill1ID", "no skill"},
    Mistake{"Skills", 0, {{"_SkillEffect1ID", "Frost"}}, "_SkillEffect1ID", "no skill effect 'Frost'"},
    Mistake{"Skills", 0, {{"_ComboCaster1", "Nobody"}}, "_ComboCaster1", "no character"},
    Mistake{"ContactStories", 0, {{"_CharacterID", "Nobody"}}, "_CharacterID", "no character"},
    Mistake{"Clothes", 0, {{"_ClothesCharacter", "Nobody"}}, "_ClothesCharacter", "no character"},
    Mistake{"ComboSpecialSkills", 0, {{"_Character", "Nobody"}}, "_Character", "no character"},
    Mistake{"Clothes", 0, {{"_ClothesCategory", "Hat"}}, "_ClothesCategory", "no clothes category"},
    Mistake{"Clothes", 0, {{"_Stat", "Luck"}}, "_Stat", "no stat"},
    Mistake{"ClothesCategoriesRules", 1, {{"_CantCombineCategoriesAll", "Top,Hat"}}, "_CantCombineCategoriesAll",
            "no clothes category 'Hat'"},
    Mistake{"ClothesSubcategoriesRules", 0, {{"_ClothesSubcategory", "Cape"}}, "_ClothesSubcategory",
            "no clothes subcategory"},
    Mistake{"Characters", 0, {{"_Lvlupitem_1", "Rock"}}, "_Lvlupitem_1", "no level-up item"},
    Mistake{"Characters", 0, {{"_CharacterRarity", "Mythic"}}, "_CharacterRarity", "no rarity"},
    Mistake{"GrindingActions", 0, {{"_GAShopItems", "Bread"}}, "_GAShopItems", "no shop item 'Bread'"},
    Mistake{"GrindingActions", 0, {{"_GA_MechanicIDs", "Carnival"}}, "_GA_MechanicIDs", "no matching group"},
    Mistake{"ActionShopItems", 0, {{"_PriceCurrency", "Gems"}}, "_PriceCurrency", "no currency 'Gems'"},
    Mistake{"CharactersLevelUp", 0, {{"_CostCurrency", "Gems"}}, "_CostCurrency", "no currency"},
    Mistake{"Subscriptions", 0, {{"_GAPrice_Currency", "Gems"}}, "_GAPrice_Currency", "no currency"},
    Mistake{"Stats", 0, {{"_StatID", "Luck"}}, "_StatID", "one of"}));

// Cells that are valid alone but not beside the rest of their row or the tables they refer to. The
// fault may stand at another column than the edit: without "_ComboCaster2" it is named at
// "_SkillType", the cell that makes the second caster necessary. A list may also contradict
// itself, as "Top,Dress,Top" in the row of Top does by giving one rule twice.
INSTANTIATE_TEST_SUITE_P(Rules, ConfigDescriptionTest, testing::Values(
    Mistake{"Skills", 6, {{"_ComboCaster2", nullptr}}, "_SkillType", "A combo needs \"_ComboCaster2\""},
    Mistake{"SkillsEffects", 0, {{"_Effect_FX", "Sparks"}}, "_Effect_FX", "needs \"_Effect_FX_Spawn\""},
    Mistake{"SkillsEffects", 1, {{"_Effect_FX_Spawn", "Head"}}, "_Effect_FX_Spawn", "one of Chest, Floor"},
    Mistake{"ClothesCategoriesRules", 1, {{"_CantCombineCategoriesAll", "Top,Dress,Top"}}, "_CantCombineCategoriesAll",
            "The rule between Top and Top is given twice"},
    Mistake{"GrindingActions", 10, {{"_GA_MechanicIDs", "ParadeCozy,ParadeBookish"}}, "_GA_MechanicIDs",
            "On SAT 0 of these groups hold"},
    Mistake{"GrindingActions", 2, {{"_GA_SpecialTooltip", "Weather: {Weather}"}}, "_GA_SpecialTooltip", "not {Weather}"},
    Mistake{"Battles", 1, {{"_MapId", nullptr}}, "_MapId", "required beside \"_Enemies\""},
    Mistake{"ComboSpecialSkills", 0, {{"_Character", nullptr}}, "_CharacterRarity",
            "The row needs one of \"_CharacterRarity\", \"_Character\""},
    Mistake{"ComboSpecialSkills", 2, {{"_Character", "Bram"}}, "_Character",
            "The login reads \"_CharacterRarity\" and ignores this column beside it"}));

// Faults that come from reading rows from top to bottom and the main story before the activities.
// An unlock may name what has been read by then, so a story action cannot wait for an activity or
// for a later row. Within a row, actions are read up to the first gap: without action 2, action 3
// is out of reach. The first row of a book, chapter or contact's story must bring the cells that
// open it.
INSTANTIATE_TEST_SUITE_P(ReadingOrder, ConfigDescriptionTest, testing::Values(
    Mistake{"MainStory", 0, {{"_A1UnlockedBy", "SpecialDelivery"}}, "_A1UnlockedBy", "read only after this row"},
    Mistake{"MainStory", 0, {{"_A1UnlockedBy", "GAction_Nap_Alone"}}, "_A1UnlockedBy", "read only after this row"},
    Mistake{"GrindingActions", 0, {{"_GAUnlockedBy", "GAction_Nap_Alone"}}, "_GAUnlockedBy", "cannot unlock itself"},
    Mistake{"Misc", 3, {{"_Value", "GAction_Nap_Alone"}}, "_Value", "no main story action"},
    Mistake{"MainStory", 3, {{"_A2ID", nullptr}}, "_A3ID", "never read without action 2"},
    Mistake{"MainStory", 0, {{"_ChapterN", nullptr}}, "_ChapterID", "first row of a chapter needs \"_ChapterN\""},
    Mistake{"MainStory", 7, {{"_BookN", nullptr}}, "_BookID", "first row of a book needs \"_BookN\""},
    Mistake{"ContactStories", 0, {{"_MissionName", nullptr}}, "_CharacterID",
            "first row of a contact's story needs \"_MissionName\""},
    Mistake{"MainStory", 2, {{"_Rewards_Trigger", nullptr}}, "_MReward1_Type", "names no \"_MID\""},
    Mistake{"MainStory", 2, {{"_Rewards_Trigger", "Chapter_end"}}, "_Rewards_Trigger", "one of Mission_End"}));

// The later row is at fault and the text points to the earlier one. Some ids must be unique beyond
// their own section: story actions and activities share one set of ids, as do characters and
// enemies. In other sections the key is a pair, so a second row for level 1 is a duplicate because
// its rarity is the same too.
INSTANTIATE_TEST_SUITE_P(Duplicates, ConfigDescriptionTest, testing::Values(
    Mistake{"Battles", 1, {{"_Id", "Battle0001"}}, "_Id", "Duplicate battle 'Battle0001': row 1 has it already"},
    Mistake{"MainStory", 1, {{"_A1ID", "TheWatch"}}, "_A1ID", "Duplicate action 'TheWatch': row 1 has it"},
    Mistake{"GrindingActions", 0, {{"_GActionID", "TheWatch"}}, "_GActionID", "row 1 of \"MainStory\" has it"},
    Mistake{"GrindingActions", 1, {{"_GActionID", "GAction_Nap_Alone"}}, "_GActionID", "Duplicate"},
    Mistake{"New York", 1, {{"_Place_ID", "Borough1_Area1_YourRoomDay"}}, "_Place_ID", "Duplicate"},
    Mistake{"LevelUpItems", 1, {{"_LvlUpItemID", "BrassCog"}}, "_LvlUpItemID", "Duplicate"},
    Mistake{"CharacterTags", 1, {{"_TagIds", "Daring"}}, "_TagIds", "Duplicate"},
    Mistake{"Misc", 1, {{"_ParamName", "Combat_TimeOut"}}, "_ParamName", "Duplicate"},
    Mistake{"Clothes", 1, {{"_ClothesID", "DenimJacket"}}, "_ClothesID", "Duplicate"},
    Mistake{"Enemies", 0, {{"_EnemyID", "MainHeroine"}}, "_EnemyID", "Duplicate character or enemy 'MainHeroine'"},
    Mistake{"BondLevel", 1, {{"_CharacterRarity", "Common"}}, "_CharacterRarity", "Duplicate"},
    Mistake{"CharactersLevelUp", 1, {{"_CharacterLevel", 1}}, "_CharacterLevel",
            "an earlier row has the same _CharacterRarity and _CharacterLevel"}));
// What a battle's set-up would throw at, or plays otherwise than its author meant, named at the fighter.
INSTANTIATE_TEST_SUITE_P(Fighters, ConfigDescriptionTest, testing::Values(
    Mistake{"Characters", 2, {{"_Skill1ID", nullptr}, {"_Skill2ID", nullptr}}, "_CharacterID",
            "no skill of type Skill"},
    Mistake{"Battles", 1, {{"_ForcedSkills", "Chime,Rewind"}}, "_ForcedSkills", "With cooldowns of 2, 3 every skill"},
    Mistake{"Characters", 2, {{"_ComboSkill", "SecondHand"}}, "_ComboSkill",
            "is of type Skill, and this column takes a Combo"},
    Mistake{"Characters", 3, {{"_ComboSkill", "RushHour"}}, "_ComboSkill", "so Bram gets no half of it"},
    Mistake{"Characters", 1, {{"_SpecialSkillID", "Landslide"}}, "_CharacterID",
            "\"ComboSpecialSkills\" gives neither Vessaly nor its rarity \"_Special_Points_Bar\""},
    Mistake{"Characters", 2, {{"_SpecialSkillID", "Landslide"}}, "_CharacterID",
            "her own row of \"ComboSpecialSkills\", which the login reads in place of her rarity's, has no "
            "\"_Special_Points_Bar\""},
    Mistake{"Battles", 1, {{"_ForcedSkills", "HotDelivery,Scorch"}}, "_ForcedSkills",
            "'HotDelivery' is not one of MainHeroine's own"},
    Mistake{"Enemies", 3, {{"_Combat_BaseStat_Health", 2000000000}}, "_Combat_BaseStat_Health",
            "At level 10 the Health would be more than a stat holds"},
    Mistake{"Enemies", 0, {{"_Combat_BaseStat_Health", 0}, {"_Combat_Health_MP", 0}}, "_Combat_BaseStat_Health",
            "At level 1 the Health would be 0"},
    Mistake{"Enemies", 0, {{"_Skill3ID", "Snap"}}, "_Skill3ID", "no such column"},
    Mistake{"New York", 0, {{"_Area_ID", "Borough1_Area 9"}}, "_Area_ID", "no area of the map 'Borough1_Area 9'"}));
// clang-format on

TEST_F(ConfigDescriptionTest, HarmlessEditsPass) {
    Json& battles = content.Config["Battles"];
    // Notes, which the login skips, whatever they hold.
    battles.push_back({{"_Id", "Battle_Draft"}, {"_MapId", "ParkArena"}});
    // This note names a skill that does not exist, which is no fault either: without "_Enemies"
    // the row is not a battle and its other cells are not checked.
    battles.push_back({{"_Id", "Battle_Moths"}, {"_ForcedSkills", "Nowhere"}});
    // The order of rows has no meaning in these sections, although they refer to one another.
    for (const char* section : {"Battles", "Characters", "Enemies", "Skills", "SkillsEffects"}) {
        std::ranges::reverse(content.Config[section]);
    }
    // A copy of a complete enemy, so that the edits below are the sole difference from a valid
    // row.
    Json enemy = content.Config["Enemies"].back();
    // A whole number may also be written as 62.0 or as the text "8". The new id keeps the copy
    // from being a duplicate.
    enemy.update({{"_EnemyID", "Duskmoth"}, {"_Combat_BaseStat_Health", 62.0}, {"_Combat_Health_MP", "8"}});
    content.Config["Enemies"].push_back(enemy);
    // Uses the new enemy and gives its level as text, so the accepted forms are also followed
    // through the calculation of the fighter's stats.
    battles.push_back(
        {{"_Id", "Battle_Dusk"}, {"_MapId", "ParkArena"}, {"_Enemies", "Duskmoth"}, {"_Enemy1Level", "2"}});
    EXPECT_THAT(Faults(content), testing::IsEmpty());
}

// The game adds the bonus of each worn piece to her stat before it grows; two pieces of a category are never worn.
TEST_F(ConfigDescriptionTest, ClothesThatTakeAStatPastWhatItHoldsAreNamedAtTheWearersStat) {
    for (Json& piece : content.Config["Clothes"]) {
        if (piece["_ClothesID"] == "KeepersCoat") {
            // The cell passes by itself, and no fault is reported at the clothes. The stat goes
            // too far once the bonus is added and has grown with the level.
            piece["_StatIncrease"] = 2'000'000'000;
        }
    }
    // The fault is placed at the base stat of the wearer, in another file than the one that was
    // edited.
    const auto place = HasSubstr(R"(config/Characters.json:2: row 1, column "_Combat_BaseStat_Health", value 100)");
    EXPECT_THAT(Faults(content),
                testing::ElementsAre(
                    testing::AllOf(place, HasSubstr("wearing KeepersCoat and MossSweater, the Health would be more"))));
}

TEST_F(ConfigDescriptionTest, ANoteNamesNoBattle) {
    content.Config["Battles"].push_back({{"_Id", "Battle_Draft"}, {"_MapId", "ParkArena"}});
    // The row is there and has the right id, but as it lists no enemies it is not a battle that an
    // action could start.
    content.Config["MainStory"][1]["_A2_CombatID"] = "Battle_Draft";
    EXPECT_THAT(Faults(content), testing::ElementsAre(HasSubstr("There is no battle 'Battle_Draft'")));
}

TEST_F(ConfigDescriptionTest, AnEmptySectionIsNamedBeforeWhatFollowsFromIt) {
    content.Config["MainStory"] = Json::array();
    const std::vector<std::string> faults = Faults(content);
    // Stops the test here if there are too few faults, as front() on an empty vector would be
    // undefined. More than one is expected, because other sections refer to the actions that are
    // now gone.
    ASSERT_THAT(faults, testing::SizeIs(testing::Gt(1)));
    EXPECT_THAT(faults.front(), HasSubstr("config/MainStory.json:1: The section needs at least 1 row"));
}

TEST_F(ConfigDescriptionTest, CellsThatTheLoginReadsAsNothingAreNoFault) {
    // Three ways to say nothing: empty parts of a list are skipped, an empty battle id means no
    // battle, and a restriction with the amount 0 restricts nothing.
    content.Config["GrindingActions"][0]["_GAUnlockedBy"] = ",MothHunt,,";
    content.Config["MainStory"][0]["_A1_CombatID"] = "";
    content.Config["New York"][0].update(Restriction("_P", "ClothesTag", "Casual", 0));
    EXPECT_THAT(Faults(content), testing::IsEmpty());
}

// The copied id breaks two rules at once, being unique among enemies and unique among characters
// and enemies together. It must be reported once, under the narrower one.
TEST_F(ConfigDescriptionTest, ARepeatedEnemyIsOneFaultThoughItsIdNamesTwoKinds) {
    Json& enemies = content.Config["Enemies"];
    enemies.push_back(enemies[0]);
    EXPECT_THAT(Faults(content), testing::ElementsAre(HasSubstr("Duplicate enemy")));
}

TEST_F(ConfigDescriptionTest, ASectionWithoutTheRowsItNeedsOrAFileThatIsNoneIsAFault) {
    content.Config["Energy"] = Json::array();
    content.Config["LocationTags"] = Json::array();
    content.Config["Subscriptions"].push_back(content.Config["Subscriptions"][0]);
    content.Config.erase("Stats");
    content.Config["Lanterns"] = Json::array();
    EXPECT_THAT(Faults(content),
                testing::IsSupersetOf({HasSubstr("config/Energy.json:1: The section needs at least 1 row"),
                                       HasSubstr("config/LocationTags.json:1: The section needs at least 1 row"),
                                       HasSubstr("config/Subscriptions.json:1: row 2: Only the first 1 of"),
                                       HasSubstr("config/Stats.json:1: The file is missing"),
                                       HasSubstr("config/Lanterns.json:1: There is no such section")}));
}

// Action costs are checked against the cap. A cap that is itself refused gives no limit to check
// against; otherwise each action that costs energy would be reported as well.
TEST_F(ConfigDescriptionTest, ARefusedEnergyCapIsNamedAloneNotAtEveryActionThatCostsEnergy) {
    content.Config["Energy"][0]["_EnergyCap"] = 0;
    EXPECT_THAT(Faults(content),
                testing::ElementsAre(HasSubstr("column \"_EnergyCap\", value 0: The value must be 1")));
}

TEST_F(ConfigDescriptionTest, ACharacterWhoseRarityHasNoBondLevelsIsAFault) {
    Json& bondLevels = content.Config["BondLevel"];
    // Finds the row by its rarity, so the test does not depend on the order of the rows.
    bondLevels.erase(
        std::ranges::find(bondLevels, Json("Legendary"), [](const Json& row) { return row["_CharacterRarity"]; }));
    // The fault stands at the character that has the rarity, not in the section from which the row
    // was taken. Exactly one is expected, so one character of this rarity is in the content.
    EXPECT_THAT(Faults(content),
                testing::ElementsAre(AllOf(HasSubstr("Characters.json"),
                                           HasSubstr("column \"_CharacterRarity\", value \"Legendary\""),
                                           HasSubstr("has no bond levels in \"BondLevel\""))));
}

TEST_F(ConfigDescriptionTest, ASubscriptionWithoutAPriceIsAFault) {
    content.Config["Subscriptions"] = Json::array();
    const auto& activities = content.Config["GrindingActions"];
    // Works out the row from the content, so that activities may be added before it. The index
    // counts from 0 and the message from 1, hence the "+ 1" below.
    const auto row = std::ranges::find(activities, Json("Subscription"),
                                       [](const Json& activity) { return activity["_GA_Mechanic"]; }) -
                     activities.begin();
    EXPECT_THAT(Faults(content),
                testing::Contains(AllOf(HasSubstr(fmt::format("row {}, column \"_GA_Mechanic\"", row + 1)),
                                        HasSubstr("needs a row in \"Subscriptions\""))));
}

// One edit for each kind of check on the new player's data. The faults come section by section:
// characters, clothes, inventory.
TEST_F(ConfigDescriptionTest, TheNewPlayerNamesOnlyWhatExists) {
    Json& player = content.NewPlayer;
    player["InventoryServiceUserData"][0]["Value"] = "forty";
    player["InventoryServiceUserData"][1]["Value"] = -5;
    player["InventoryServiceUserData"][2]["Key"] = "Gems";
    player["CharacterServiceUserData"]["MainHeroine"]["Level"] = 50;
    player["CharacterServiceUserData"]["MainHeroine"]["m_Stats"]["Luck"] = {{"Amount", 1}};
    player["CharacterServiceUserData"]["Nobody"] = Json::object();
    // Reported after "DenimJacket" although it is edited first: that entry is already in the file,
    // and this new one is added behind it.
    player["ClothesServiceUserData"]["Cape"] = {"MainHeroine"};
    player["ClothesServiceUserData"]["DenimJacket"] = {"Nobody"};
    EXPECT_THAT(Faults(content),
                testing::ElementsAre(
                    HasSubstr("new-player.json:1: CharacterServiceUserData.MainHeroine.Level: 50: The value must be 5"),
                    HasSubstr("CharacterServiceUserData.MainHeroine.m_Stats.Luck: There is no stat 'Luck'"),
                    HasSubstr("CharacterServiceUserData.Nobody: There is no character 'Nobody'"),
                    HasSubstr("ClothesServiceUserData.DenimJacket: There is no character 'Nobody'"),
                    HasSubstr("ClothesServiceUserData.Cape: There is no clothes 'Cape'"),
                    HasSubstr("InventoryServiceUserData[0].Energy: \"forty\": The value is not a whole number"),
                    HasSubstr("InventoryServiceUserData[1].Coins: -5: The value must be 0 or more"),
                    HasSubstr("InventoryServiceUserData[2]: There is no currency, level-up item or clothes 'Gems'")));
}

// Three rules between sections: a bond level has to exist for the character's rarity, a piece may
// be worn by the character for whom it was made, and what is worn must also be in the inventory.
TEST_F(ConfigDescriptionTest, TheNewPlayerWearsOnlyItsOwnClothesAndReachesItsBondLevel) {
    Json& player = content.NewPlayer;
    player["CharacterServiceUserData"]["Quenna"]["BondLevel"] = 6;
    player["ClothesServiceUserData"]["DenimJacket"] = {"MainHeroine", "Quenna"};
    auto& inventory = player["InventoryServiceUserData"];
    // Removes the tee from the inventory while it is still worn.
    inventory.erase(std::ranges::find(inventory, Json("StripedTee"), [](const Json& entry) { return entry["Key"]; }));
    EXPECT_THAT(
        Faults(content),
        testing::ElementsAre(
            HasSubstr("CharacterServiceUserData.Quenna.BondLevel: 6: The value must be 5 or less"),
            HasSubstr("ClothesServiceUserData.DenimJacket: The clothes are made for MainHeroine, not for Quenna"),
            HasSubstr("ClothesServiceUserData.StripedTee: The clothes are worn, but \"InventoryServiceUserData\" "
                      "holds none")));
}

TEST_F(ConfigDescriptionTest, TheNewPlayerHoldsThePlayersOwnCharacter) {
    Json& characters = content.NewPlayer["CharacterServiceUserData"];
    // The player's own character must have at least level 1. For others, such as Quenna, level 0
    // means that they are not won over yet.
    characters["MainHeroine"]["Level"] = 0;
    EXPECT_THAT(Faults(content), testing::ElementsAre(HasSubstr("MainHeroine.Level: 0: The value must be 1 or more")));
    // Other parts of the file still refer to her, for example the clothes that she wears. Even so,
    // her absence is reported once and not at each of them.
    characters.erase("MainHeroine");
    EXPECT_THAT(Faults(content),
                testing::ElementsAre(HasSubstr("The player's own character 'MainHeroine' is missing")));
}

// Loading goes through all files before it throws, so an author sees every unreadable one at once.
// The three faults are a syntax error, a file that holds an object in place of an array, and
// new-player.json, which is never written here. Sections without a file are not among them; they
// are left to the check that runs on loaded content.
TEST(ContentTest, EveryUnreadableFileIsNamed) {
    Testing::TemporaryFolder folder;
    // The stray bracket is on the second line, and the message must give that line inside the
    // file.
    WriteFileAtomically(folder / "config/Energy.json", "[\n{]");
    WriteFileAtomically(folder / "config/Stats.json", R"({"_StatID": "Charm"})");
    try {
        Backend::Content::Load(folder.Path());
        FAIL() << "The content was read";
    } catch (const ContentFaultsError& error) {
        EXPECT_THAT(error.Faults(), testing::SizeIs(3));
        EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("Energy.json:1: The text is not valid JSON (line 2"),
                                                 HasSubstr("Stats.json:1: The file is not an array of rows"),
                                                 HasSubstr("new-player.json:1: ")));
    }
}

// Unlocks that can happen, and a new player the game can hold.

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reach, ConfigDescriptionTest, testing::Values(
    Mistake{"MainStory", 1, {{"_A1UnlockedBy", "MothHunt"}}, "_A1UnlockedBy",
            "'MothHunt' comes later in this action's own mission, so it can never unlock it"},
    Mistake{"ContactStories", 0, {{"_A2UnlockedBy", "TheLedger,WrongAddress"}}, "_A2UnlockedBy",
            "The action 'WrongAddress' cannot unlock itself"},
    Mistake{"GrindingActions", 6, {{"_GAUnlockedBy", "GAction_Nap_Alone"}}, "_GAUnlockedBy",
            "'GAction_Nap_Alone' is an activity, which the game never counts as completed"},
    Mistake{"ContactStories", 0, {{"_A1UnlockedBy", "SignedFor"}}, "_A2ID",
            "Nobody can reach this action: it follows 'DeadLetter' in its mission, which nobody can reach"}));
// clang-format on

TEST_F(ConfigDescriptionTest, EachActionBehindAnUnlockThatNeverHappensIsNamed) {
    // Makes the first action of a mission wait for the second, which itself follows the first, so
    // neither can happen. All that waits for either is cut off too.
    content.Config["MainStory"][1]["_A1UnlockedBy"] = "MothHunt";
    // Matches a fault by its full place and a piece of its text. The row counts from 0, as in the
    // tables above.
    const auto fault = [&](const char* section, int row, const char* column, const char* what) {
        return AllOf(HasSubstr(fmt::format("config/{}.json:{}: row {}, column \"{}\"", section,
                                           content.Places.RowLines.at(section).at(row), row + 1, column)),
                     HasSubstr(what));
    };
    // The cause comes first; then every action behind it, of which more come as the content grows.
    const std::vector<std::string> faults = Faults(content);
    // Guards front() and the range from the second fault on, both of which need at least one
    // element.
    ASSERT_FALSE(faults.empty());
    EXPECT_THAT(faults.front(), fault("MainStory", 1, "_A1UnlockedBy", "value \"MothHunt\": 'MothHunt' comes later"));
    EXPECT_THAT(std::vector(faults.begin() + 1, faults.end()), Each(HasSubstr("Nobody can reach this action")));
    // The chain can be followed from line to line: SpecialDelivery blocks MothHunt, which blocks
    // TheLedger, then MinutesForSale, HoldTheTower and so on into later chapters, the contact
    // stories and the activities. An action held up by the one before it in its mission is named
    // at its id column, and one held up by an unlock at its "UnlockedBy" column.
    EXPECT_THAT(faults, testing::IsSupersetOf(
                            {fault("MainStory", 1, "_A2ID",
                                   "value \"MothHunt\": Nobody can reach this action: it follows "
                                   "'SpecialDelivery'"),
                             fault("MainStory", 3, "_A1UnlockedBy", "it waits for 'MothHunt', which nobody can reach"),
                             fault("MainStory", 3, "_A2ID", "it follows 'TheLedger'"),
                             fault("MainStory", 3, "_A3ID", "it follows 'MinutesForSale'"),
                             fault("MainStory", 4, "_A1UnlockedBy", "it waits for 'HoldTheTower'"),
                             fault("MainStory", 4, "_A2ID", "it follows 'OdilesTrunk'"),
                             fault("MainStory", 7, "_A1UnlockedBy", "it waits for 'TorchSinger'"),
                             fault("MainStory", 7, "_A2ID", "it follows 'TheManWhoWaits'"),
                             fault("MainStory", 8, "_A1UnlockedBy", "it waits for 'CouncilOfCrumbs'"),
                             fault("MainStory", 8, "_A2ID", "it follows 'WhatVessalyKept'"),
                             fault("MainStory", 8, "_A3ID", "it follows 'LastDeparture'"),
                             fault("ContactStories", 0, "_A1UnlockedBy", "it waits for 'MothHunt'"),
                             fault("ContactStories", 0, "_A2UnlockedBy", "it waits for 'TheLedger'"),
                             fault("ContactStories", 0, "_A3ID", "it follows 'WrongAddress'"),
                             fault("GrindingActions", 4, "_GAUnlockedBy", "it waits for 'MothHunt'"),
                             fault("GrindingActions", 6, "_GAUnlockedBy", "it waits for 'TheLedger'"),
                             fault("GrindingActions", 7, "_GAUnlockedBy", "it waits for 'HoldTheTower'"),
                             fault("GrindingActions", 8, "_GAUnlockedBy", "it waits for 'LastDeparture'"),
                             fault("GrindingActions", 9, "_GAUnlockedBy", "it waits for 'MinutesForSale'"),
                             fault("GrindingActions", 11, "_GAUnlockedBy", "it waits for 'TorchSinger'")}));
}

/// A mistake in the new player, or in the configuration that it must keep to: the edits, each a JSON pointer into
/// "config" or "new-player" and its new value, and what the fault of the new player says.
struct NewPlayerMistake {
    // An object whose keys are the pointers, which lets one case make several edits, such as
    // putting on a dress and saving its bonus.
    Json Edits;
    const char* Fault;
};

std::ostream& operator<<(std::ostream& stream, const NewPlayerMistake& mistake) {
    return stream << WriteJson(mistake.Edits);
}

/// Applies an edit to the configuration ("/config/...") or the new player ("/new-player/...").
void Edit(Backend::Content& content, const std::string& pointer, Json value) {
    // Whatever does not begin with "/config/" is taken as an edit of the new player.
    const bool isConfig = pointer.starts_with("/config/");
    Json& document = isConfig ? content.Config : content.NewPlayer;
    // Cuts off the first part of the pointer: "/config/Characters/0/_SIM_BaseStat_Charm" becomes
    // "/Characters/0/_SIM_BaseStat_Charm". The search starts at 1 to skip the leading slash.
    // Members that do not exist yet are created, so an edit can add a worn piece as well as change
    // a number.
    document[Json::json_pointer(pointer.substr(pointer.find('/', 1)))] = std::move(value);
}

/// The saved bonus of a worn piece of `category` that raises the heroine's `stat` by 1, under the wardrobe's id.
Json HeroinesBonus(const char* stat, const char* category) {
    // The id follows from the wearer, the stat and the category, not from the single piece. The
    // check calculates the same id, so a saved bonus with any other id would count as absent.
    const int id = WornBonusId(CharacterId("MainHeroine"), StatType(stat), ClothesCategory(category));
    const Json fields = {{"ModifierId", id}, {"CharacterId", "MainHeroine"}, {"StatModified", stat}, {"Amount", 1}};
    // The save format is an array of texts, each of them JSON in its own right: the modifier is
    // written out as a string and not nested as an object.
    return Json::array(
        {WriteJson({{"Duskmere.Source.Characters.Service.StatModifiers.AddValueToStatModifier", fields}})});
}

/// The faults of the content, a line each.
std::vector<std::string> FaultsOf(const Backend::Content& content) {
    std::vector<std::string> texts;
    for (const TableFault& fault : content.Check(DescribeConfiguration())) {
        texts.push_back(fault.Text());
    }
    return texts;
}

class NewPlayerMistakeTest : public testing::TestWithParam<NewPlayerMistake> {
protected:
    Backend::Content content = Backend::Content::Load("content");
};

// Stricter than the test of configuration mistakes: exactly one fault may come. That is why the
// case of the dress also saves its bonus for Charm; without it, the bonus would be a second fault.
TEST_P(NewPlayerMistakeTest, IsNamedWithItsPathAndValue) {
    for (const auto& [pointer, value] : GetParam().Edits.items()) {
        Edit(content, pointer, value);
    }
    EXPECT_THAT(FaultsOf(content),
                testing::ElementsAre(AllOf(HasSubstr("new-player.json:1: "), HasSubstr(GetParam().Fault))));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NewPlayer, NewPlayerMistakeTest, testing::Values(
    NewPlayerMistake{{{"/new-player/ClothesServiceUserData/SundayDress", {"MainHeroine"}},
                      {"/new-player/CharacterServiceStatModifiersUserData/MainHeroine/Charm",
                       HeroinesBonus("Charm", "Dress")}},
                     "ClothesServiceUserData.StripedTee: MainHeroine cannot wear 'StripedTee' with 'SundayDress': putting "
                     "on either takes the other off (\"ClothesCategoriesRules\" of Top; \"ClothesCategoriesRules\" "
                     "of Dress)"},
    NewPlayerMistake{{{"/new-player/InventoryServiceUserData/0/Value", 1000}},
                     "InventoryServiceUserData[0].Energy: 1000: The value must be 40 or less"},
    NewPlayerMistake{{{"/config/Characters/0/_SIM_BaseStat_Charm", 4}},
                     "CharacterServiceUserData.MainHeroine.m_Stats.Charm.Amount: 3: \"Characters\" gives "
                     "MainHeroine 4 (\"_SIM_BaseStat_Charm\")"},
    NewPlayerMistake{{{"/new-player/CharacterServiceUserData/Quenna/m_Stats/Charm", {{"Amount", 3}}}},
                     "CharacterServiceUserData.Quenna.m_Stats.Charm: \"Characters\" gives Quenna no Charm"},
    NewPlayerMistake{{{"/new-player/CharacterServiceUserData/Quenna/Level", 0}},
                     "CharacterServiceUserData.Quenna.m_Stats: Quenna is not won over yet, so has no stats"},
    NewPlayerMistake{{{"/new-player/CharacterServiceStatModifiersUserData/MainHeroine/Courage", Json::array()}},
                     "ClothesServiceUserData.DenimJacket: MainHeroine wears it, but "
                     "\"CharacterServiceStatModifiersUserData\" gives MainHeroine's Courage no modifier 579100688"}));
// clang-format on

TEST_F(ConfigDescriptionTest, AnOutfitThatOnlyALongerRoundOfRulesForbidsIsAFault) {
    // Jackets take off tops, tops take off bottoms and bottoms take off jackets: no piece can have gone on last.
    Json& rules = content.Config["ClothesCategoriesRules"];
    // Each category also lists itself, as a new piece replaces one of its own kind. Any two of the
    // worn pieces still go together if put on in the right order: jacket first, then top. All
    // three do not, because whichever goes on last takes another off, so comparing pairs is not
    // enough to find this.
    rules[0]["_CantCombineCategoriesAll"] = "Jacket,Top";
    rules[1]["_CantCombineCategoriesAll"] = "Top,Bottom";
    rules[2]["_CantCombineCategoriesAll"] = "Bottom,Jacket";
    // Leaves the dress out of the round, so that its usual rules play no part in the result.
    rules[3]["_CantCombineCategoriesAll"] = "Dress";
    EXPECT_THAT(Faults(content), testing::ElementsAre(HasSubstr(
                                     "ClothesServiceUserData.DenimJacket: MainHeroine cannot wear this outfit in any "
                                     "order: putting on 'DenimJacket' takes off 'StripedTee'")));
}

/// An edit that keeps the game whole, and so must pass.
struct HarmlessEdit {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::function<void(Backend::Content&)> Apply;
};

std::ostream& operator<<(std::ostream& stream, const HarmlessEdit& edit) {
    return stream << edit.Name;
}

class HarmlessEditTest : public testing::TestWithParam<HarmlessEdit> {
protected:
    Backend::Content content = Backend::Content::Load("content");
};

// The counterpart of the tables of mistakes: it guards against a check so strict that it refuses
// content which the game can use.
TEST_P(HarmlessEditTest, Passes) {
    GetParam().Apply(content);
    EXPECT_THAT(FaultsOf(content), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    UnlocksAndTheNewPlayer, HarmlessEditTest,
    testing::Values(
        HarmlessEdit{"ActivitiesInAnotherOrder",
                     [](Backend::Content& content) {
                         Json& activities = content.Config["GrindingActions"];
                         // Reading order matters for the story but not here, since an activity
                         // does not count as completed and so cannot unlock another one.
                         std::ranges::reverse(activities);
                     }},
        HarmlessEdit{"ANewActivityUnlockedByTheStory",
                     [](Backend::Content& content) {
                         Json activity = content.Config["GrindingActions"][6];
                         // The copied row needs an id of its own, or it would be a duplicate. Its
                         // unlocks name story actions, which are read before the activities.
                         activity["_GActionID"] = "GAction_Revision_Alone";
                         activity["_GAUnlockedBy"] = "SignedFor,SixtyMinutes";
                         content.Config["GrindingActions"].push_back(std::move(activity));
                     }},
        HarmlessEdit{"AnUnlockByAnEarlierStepOfTheSameMission",
                     [](Backend::Content& content) { content.Config["MainStory"][3]["_A3UnlockedBy"] = "TheLedger"; }},
        HarmlessEdit{"ADressWornWithoutTopOrBottom",
                     [](Backend::Content& content) {
                         Json& worn = content.NewPlayer["ClothesServiceUserData"];
                         // The top and the jeans have to come off first, since the rules let
                         // neither be worn with a dress. The jacket stays on.
                         worn.erase("StripedTee");
                         worn.erase("BlackJeans");
                         worn["SundayDress"] = {"MainHeroine"};
                         // The dress raises Charm, so its bonus is saved as the jacket's is.
                         content.NewPlayer["CharacterServiceStatModifiersUserData"]["MainHeroine"]["Charm"] =
                             HeroinesBonus("Charm", "Dress");
                     }},
        HarmlessEdit{"BaseStatsChangedInBothPlaces",
                     [](Backend::Content& content) {
                         // The new player's saved stat must equal the base stat of the character.
                         // Changing one of these two lines alone would be reported as a fault.
                         content.Config["Characters"][0]["_SIM_BaseStat_Charm"] = 4;
                         content.NewPlayer["CharacterServiceUserData"]["MainHeroine"]["m_Stats"]["Charm"]["Amount"] = 4;
                     }}),
    [](const testing::TestParamInfo<HarmlessEdit>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Duskmere
