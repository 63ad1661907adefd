/*
 * Builds the rules for the game's configuration tables: which columns a section has, whether they
 * are required, what their cells may hold, and which ids the section defines for others to refer
 * to. `DescribeConfiguration` first fixes the ids that come from code, then lets one function for
 * each area add its sections to the same `TableRules`, and returns it. Helpers describe the blocks
 * of columns that several sections share. The rules are functions that are run later on the cells,
 * so building them reads no configuration.
 */
#include "foundation/game/config/ConfigDescription.h"

#include "foundation/game/config/ConfigRules.h"
#include "foundation/game/config/FighterRules.h"
#include "foundation/game/config/NewPlayerCheck.h"
#include "foundation/game/config/UnlockReach.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "foundation/game/utils/StringUtils.h"

#include <fmt/format.h>

namespace Duskmere {
namespace {

using namespace Platform;
using namespace Platform::CellRules;
using namespace ConfigRules;
using namespace FighterRules;

/// The columns of one story action, the `number`th of its row.
void AddStoryAction(Section& section, int number, bool hasName) {
    // Number 2 gives the prefix `_A2`, and from it `_A2ID`, `_A2Desc` and so on. The day slot and
    // the battle have one more underscore, as in `_A2Day_Slot` and `_A2_CombatID`.
    const std::string prefix = fmt::format("_A{}", number);
    // The login stops at the first action that is missing.
    section.Add(
        prefix + "ID", Optional,
        number == 1
            ? Text()
            : Both(Both(Text(), Beside(fmt::format("_A{}ID", number - 1),
                                       fmt::format("Action {} is never read without action {}", number, number - 1))),
                   UnlockReach::ReachedAfterTheStepBefore()));
    // These columns make up one action, so they are grouped although each is optional by itself.
    // The unlock, battle, reward and restriction columns stay outside the group.
    std::vector<std::string> group{prefix + "ID", prefix + "Desc", prefix + "Place", prefix + "Day_Slot",
                                   prefix + "Energy"};
    // Contact stories name their actions and the main story does not, so the name column is
    // described, and joins the group, only for the former.
    if (hasName) {
        section.Add(prefix + "Name", Optional, Text());
        group.push_back(prefix + "Name");
    }
    AddColumns(section,
               {{prefix + "Desc", Text()},
                {prefix + "Place", Id({PLACE})},
                {prefix + "Day_Slot", OneOf({"Any", "Day", "Evening", "Duskmere"})},
                {prefix + "Energy", EnergyCost()},
                {prefix + "UnlockedBy", Both(UnlockedBy(), UnlockReach::UnlockThatHappens())},
                {prefix + "UnlockedByShown", Flag()},
                {prefix + "_CombatID", BattleOrNone()}},
               Optional);
    section.Group(std::move(group));
    AddReward(section, prefix + "Reward");
    AddRestriction(section, prefix);
}

/// The bond experience of each level, read as the login reads it.
Rule BondXpSteps() {
    return [](const CellView& cell) -> std::optional<std::string> {
        // A problem with the text is returned as it is, before the split below takes the cell as a
        // string.
        if (const auto problem = CheckText(cell.Value)) {
            return problem;
        }
        const auto isPositive = [](int step) { return step >= 1; };
        try {
            // "10,20,40" passes. "10,0,40" fails because of its second step, and a piece that
            // cannot be parsed ends in the same message by way of the `FormatError`.
            if (std::ranges::all_of(StringUtils::SplitAndParseInt(cell.Value.get<std::string>(), ','), isPositive)) {
                return std::nullopt;
            }
        } catch (const FormatError&) {
            // Refused below, as a step that is not positive is.
        }
        return "Each step must be a positive whole number, joined by commas";
    };
}

// Describes what main and contact stories have in common: a mission with three numbered actions,
// three numbered rewards and one restriction. Action ids from both are defined as `ACTION`, so a
// rule that takes this kind accepts either.
void AddMission(Section& section, bool hasActionNames) {
    section.Define("_MID", MISSION);
    for (int number = 1; number <= 3; ++number) {
        section.Define(fmt::format("_A{}ID", number), ACTION);
        AddStoryAction(section, number, hasActionNames);
        AddReward(section, fmt::format("_MReward{}", number), RewardOfAMission());
    }
    AddRestriction(section, "_M");
}

void DescribeCharacters(TableRules& rules) {
    // One column defines two kinds of id. `CHARACTER` is for columns that take characters alone,
    // while `FIGHTER` is a kind that the enemies below are added to as well.
    Section& characters =
        rules.AddSection("Characters").Define("_CharacterID", CHARACTER).Define("_CharacterID", FIGHTER);
    AddColumns(characters,
               {{"_CharacterID", Both(Text(), CanFight(Character()))},
                {"_CharacterName", Text()},
                {"_Planet", Text()},
                {"_CharacterRarity", RarityWithBondLevels()}},
               Required);
    AddTags(characters, "_Char", 5, CHARACTER_TAG);
    // These five stats may be left out, whereas the three combat stats after them are required,
    // for characters and enemies alike.
    for (const char* stat : {"Charm", "Smarts", "Courage", "Kindness", "Persistence"}) {
        characters.Add(fmt::format("_SIM_BaseStat_{}", stat), Optional, Whole(0));
        characters.Add(fmt::format("_{}_MP", stat), Optional, Number(0, 1000));
    }
    for (const char* stat : {"Attack", "Health", "Defense"}) {
        characters.Add(fmt::format("_Combat_BaseStat_{}", stat), Required,
                       Both(Whole(0), CombatStat(stat, Character())));
        characters.Add(fmt::format("_Combat_{}_MP", stat), Required, Number(0, 1000));
    }
    // A character has four skill columns, each optional by itself; an enemy has two, and both are
    // required.
    for (int number = 1; number <= 4; ++number) {
        characters.Add(fmt::format("_Skill{}ID", number), Optional, Id({SKILL}));
    }
    for (int number = 1; number <= 3; ++number) {
        characters.Add(fmt::format("_Lvlupitem_{}", number), Optional, Id({LEVEL_UP_ITEM}));
    }
    // "Combo" and "Special" are values that `_SkillType` accepts in the `Skills` section, so a
    // change of name there has to be made here too.
    AddColumns(characters,
               {{"_ComboSkill", Both(Id({SKILL}), SkillOfType("Combo", Character()))},
                {"_SpecialSkillID", Both(Id({SKILL}), SkillOfType("Special", Character()))}},
               Optional);

    Section& enemies = rules.AddSection("Enemies").Define("_EnemyID", ENEMY).Define("_EnemyID", FIGHTER);
    AddColumns(enemies,
               {{"_EnemyID", Both(Text(), CanFight(Enemy()))},
                {"_EnemyName", Text()},
                {"_Planet", Text()},
                {"_CharacterRarity", Id({RARITY})},
                {"_Skill1ID", Id({SKILL})},
                {"_Skill2ID", Id({SKILL})}},
               Required);
    AddTags(enemies, "_Char", 5, CHARACTER_TAG);
    for (const char* stat : {"Attack", "Health", "Defense"}) {
        enemies.Add(fmt::format("_Combat_BaseStat_{}", stat), Required, Both(Whole(0), CombatStat(stat, Enemy())));
        enemies.Add(fmt::format("_Combat_{}_MP", stat), Required, Number(0, 1000));
    }

    // The name must be one of the five below, but other sections refer to a rarity by its id, so a
    // rarity also needs its row in this table before they can use it.
    Section& rarity = rules.AddSection("CharacterRarity").Define("_Rarity", RARITY);
    AddColumns(rarity,
               {{"_Rarity", OneOf({"Common", "Uncommon", "Rare", "Epic", "Legendary"})},
                {"_ShardsToUnlock", Positive()},
                {"_HangoutCooldownDays", Whole(0)},
                {"_StatMP", Number(0, 1000, false)}},
               Required);

    // The rarity is a reference to the table above and at the same time defines an id of a
    // separate kind. Definitions are unique unless told otherwise, so a rarity has one row of bond
    // levels.
    Section& bond = rules.AddSection("BondLevel").Define("_CharacterRarity", "rarity's bond levels");
    AddColumns(bond, {{"_CharacterRarity", Id({RARITY})}, {"_BondXp", BondXpSteps()}}, Required);

    Section& bondSources = rules.AddSection("BondXpSources");
    AddColumns(bondSources,
               {{"_SourceAction", OneOf({BondXpSourceAction::HANG_OUT.Name()})},
                {"_Criteria", OneOf({BondXpCriteria::AVERAGE_DIALOGUE_ANSWER.Name(),
                                     BondXpCriteria::PERFECT_DIALOGUE_ANSWER.Name()})},
                {"_BondXP", Positive()}},
               Required);

    Section& levelUp = rules.AddSection("CharactersLevelUp");
    // The heroine's levels stand in the same table under a rarity of their own, so the column
    // takes two kinds of id. A level may occur once for each rarity: level 2 can be there for
    // "Rare" and again for "Epic", but not twice for "Rare".
    AddColumns(levelUp,
               {{"_CharacterRarity", Id({RARITY, MAIN_CHARACTER_RARITY})},
                {"_CharacterLevel",
                 Both(Whole(1), Both(OnceEach({"_CharacterRarity", "_CharacterLevel"}), LevelAfterTheOneBelow()))},
                {"_CostCurrency", Id({CURRENCY})},
                {"_CostAmount", Positive()}},
               Required);
    // Numbered 1 to 3 like the `_Lvlupitem_` columns of a character, so both loops have to end at
    // the same number.
    for (int number = 1; number <= 3; ++number) {
        levelUp.Add(fmt::format("_Lvlupitem_{}_Amount", number), Optional, Positive());
    }

    Section& items = rules.AddSection("LevelUpItems").Define("_LvlUpItemID", LEVEL_UP_ITEM);
    AddColumns(items,
               {{"_LvlUpItemID", Text()},
                {"_LvlUpItemName", Text()},
                {"_LvlUpItemRarity", Id({RARITY})},
                {"_LvlUpItemDescription", Text()}},
               Required);

    Section& stats = rules.AddSection("Stats").Define("_StatID", STAT);
    // These are the same eight names from which the stat columns of `Characters` are built, so a
    // new stat has to be added in both places.
    stats.Add("_StatID", Required,
              OneOf({"Smarts", "Charm", "Courage", "Kindness", "Persistence", "Attack", "Health", "Defense"}));
    AddColumns(stats, {{"_StatName", Text()}, {"_StatDesc", Text()}}, Optional);
}

void DescribeTags(TableRules& rules) {
    // The three tag tables have the same columns and differ in the kind of id they define.
    // Separate kinds keep a clothes tag from being accepted where a location tag is asked for.
    for (const auto& [section, kind] :
         {std::pair{"CharacterTags", CHARACTER_TAG}, std::pair{"ClothesTags", CLOTHES_TAG},
          std::pair{"LocationTags", LOCATION_TAG}}) {
        Section& tags = rules.AddSection(section).Define("_TagIds", kind);
        AddColumns(tags, {{"_TagIds", Text()}, {"_TagColor", Text()}}, Required);
        // The tag filters ask for every tag of a kind, and fail on none.
        tags.MinimumRows = 1;
    }
    Section& matching = rules.AddSection("TagsMatching");
    matching.Add("_LocationTagIds", Required, Id({LOCATION_TAG}));
    for (int number = 1; number <= 3; ++number) {
        matching.Add(fmt::format("_CharacterTagIds{}", number), Optional, Id({CHARACTER_TAG}));
    }
}

void DescribeClothes(TableRules& rules) {
    // A subcategory has no table of its own and exists because a piece of clothing names it.
    // Several pieces may share one, so this definition must not be unique.
    Section& clothes = rules.AddSection("Clothes")
                           .Define("_ClothesID", CLOTHES)
                           .Define("_ClothesSubcategory", CLOTHES_SUBCATEGORY, /*unique=*/false);
    AddColumns(clothes,
               {{"_ClothesID", Text()},
                {"_ClothesName", Text()},
                {"_ClothesRarity", Id({RARITY})},
                {"_ClothesCharacter", Id({CHARACTER})},
                {"_ClothesCategory", Id({CLOTHES_CATEGORY})},
                {"_ClothesSubcategory", Text()}},
               Required);
    AddColumns(clothes, {{"_Stat", Id({STAT})}, {"_StatIncrease", Positive()}}, Optional);
    clothes.Group({"_Stat", "_StatIncrease"});
    AddTags(clothes, "_Clothes", 2, CLOTHES_TAG);

    // `Ids` takes a list in one cell where `Id` takes a single one. The categories here are fixed
    // by code, while a subcategory in the next section must be one that some row of `Clothes`
    // uses.
    AddColumns(rules.AddSection("ClothesCategoriesRules"),
               {{"_ClothesCategory", Id({CLOTHES_CATEGORY})},
                {"_CantCombineCategoriesAll", Both(Ids({CLOTHES_CATEGORY}), EachPairOnce("_ClothesCategory"))}},
               Required);
    AddColumns(
        rules.AddSection("ClothesSubcategoriesRules"),
        {{"_ClothesSubcategory", Id({CLOTHES_SUBCATEGORY})},
         {"_CantCombineSubcategoriesAll", Both(Ids({CLOTHES_SUBCATEGORY}), EachPairOnce("_ClothesSubcategory"))}},
        Required);
}

void DescribeSkills(TableRules& rules) {
    Section& skills = rules.AddSection("Skills").Define("_SkillID", SKILL);
    AddColumns(skills,
               {{"_SkillID", Text()},
                {"_SkillName", Text()},
                {"_SkillType", Both(OneOf({"Skill", "Combo", "Special"}), CombosHaveCasters())},
                {"_Skill_Anim1", Text()}},
               Required);
    AddColumns(skills,
               {{"_SkillCooldown", Whole(0)},
                {"_SkillDesc", Text()},
                {"_SkillEffect1Cast_FX", Text()},
                {"_SkillEffect1Direct_FX", Text()},
                {"_ComboCaster1", Id({CHARACTER})},
                {"_ComboCaster2", Id({CHARACTER})}},
               Optional);
    for (int number = 1; number <= 3; ++number) {
        const std::string effect = fmt::format("_SkillEffect{}", number);
        skills.Add(effect + "ID", Optional, Id({EFFECT}));
        skills.Add(effect + "_Impact", Optional, Number(-1, 100));
        skills.Add(effect + "_Turns", Optional, Whole(0));
        // A number is never equal to "All", so it goes on to the check for a whole number from 1
        // up: "All" and 2 pass, 0 does not.
        skills.Add(effect + "_TargetAmount", Optional, [](const CellView& cell) {
            return cell.Value == "All" ? std::nullopt : CheckWhole(cell.Value, 1, INT_MAX);
        });
        // Impact and target amount stay outside the group, so an effect can be given without them.
        // An effect of no duration can still fill its turns, as 0 is allowed there.
        skills.Group({effect + "ID", effect + "_Turns"});
    }

    Section& effects = rules.AddSection("SkillsEffects").Define("_SkillEffectID", EFFECT);
    AddColumns(effects,
               {{"_SkillEffectID", Text()},
                {"_SkillEffectName", Text()},
                {"_SkillEffectDescription", Text()},
                {"_SkillEffectType", OneOf({"Damage", "Healing", "Attack Buff", "Defence Buff", "Shield", "Damage OT",
                                            "Taunt", "Life Stealing"})}},
               Required);
    // Both target columns share this one rule, so a new target is added in a single place.
    const Rule target = OneOf({"Enemy", "Self", "Your Team"});
    AddColumns(
        effects,
        {{"_Target1", target},
         {"_Target2", target},
         {"_SkillEffect_OnHit_FX", Text()},
         {"_Effect_FX", Both(Text(), Beside("_Effect_FX_Spawn", "An effect's picture needs \"_Effect_FX_Spawn\""))},
         {"_Effect_FX_Spawn", OneOf({"Chest", "Floor"})}},
        Optional);

    Section& combos = rules.AddSection("ComboSpecialSkills");
    // Each column is optional by itself, because a row may be for a rarity or for a single
    // character and leave the other one blank.
    AddColumns(combos,
               {{"_Character", Id({CHARACTER})},
                {"_CharacterRarity", Id({RARITY})},
                {"_Combo_Points_Bar", Positive()},
                {"_Combo_Points_Gen", Positive()},
                {"_Special_Points_Bar", Positive()},
                {"_Special_Points_Gen", Positive()}},
               Optional);
    // The bars of a rarity are read in place of a character's own.
    combos.Either({"_CharacterRarity", "_Character"});
}

void DescribeBattles(TableRules& rules) {
    Section& battles = rules.AddSection("Battles").Define("_Id", BATTLE);
    // The login skips a row without enemies, which is a note for the author and defines no battle.
    battles.NoteWithout = "_Enemies";
    // Optional, because a note without enemies may leave the other columns blank too. For a real
    // battle the three are tied together by the group below.
    AddColumns(battles, {{"_Id", Text()}, {"_MapId", Text()}, {"_Enemies", EnemiesWithLevels()}}, Optional);
    battles.Group({"_Enemies", "_Id", "_MapId"});
    battles.Add("_ForcedSkills", Optional, Both(Ids({SKILL}), ForcedSkills()));
    // The numbers run up to `MaxEnemies`, so raising that constant also adds the level columns.
    for (int number = 1; number <= MaxEnemies; ++number) {
        battles.Add(fmt::format("_Enemy{}Level", number), Optional, EnemyLevel());
    }

    // Each row holds one parameter, so the rule for `_Value` depends on the name beside it:
    // `RatePopup_Interval` needs a positive number, while `RatePopup_Action` needs the id of a
    // main story action.
    Section& misc = rules.AddSection("Misc");
    misc.Define("_ParamName", "parameter");
    misc.Add(
        "_ParamName", Required,
        OneOf({"Combat_TimeOut", "MC_Death_Cooldown", "Health_AfterDeath", "RatePopup_Action", "RatePopup_Interval"}));
    misc.Add("_Value", Required,
             ByColumn("_ParamName", {{"Combat_TimeOut", Positive()},
                                     {"MC_Death_Cooldown", Whole(0)},
                                     {"Health_AfterDeath", Number(0, 1, false)},
                                     {"RatePopup_Action", Id({MAIN_ACTION})},
                                     {"RatePopup_Interval", Positive()}}));
    // Five names are allowed and each may be defined once, so five rows mean that no parameter is
    // absent. A new one needs its name in the list, a rule for its value and a higher number here.
    misc.MinimumRows = 5;
}

void DescribeStories(TableRules& rules) {
    Section& main = rules.AddSection("MainStory");
    // Book and chapter ids stand on every row, but their numbers are needed only on the first row
    // of a book or chapter. A chapter is known by both ids together, so the same chapter id may
    // occur in two books.
    AddColumns(main,
               {{"_BookID", FirstRowNeeds("book", {"_BookID"}, {"_BookN"})},
                {"_ChapterID", FirstRowNeeds("chapter", {"_BookID", "_ChapterID"}, {"_ChapterN"})}},
               Required);
    AddColumns(main,
               {{"_BookN", Whole(0)},
                {"_ChapterN", Whole(0)},
                {"_ChapterName", Text()},
                {"_MID", Text()},
                {"_MName", Text()},
                {"_Rewards_Trigger", OneOf({"Mission_End", "Chapter_End", "Book_End"})}},
               Optional);
    // The first action's id is in this group and in its own, which ties the mission's id and name
    // to that action.
    main.Group({"_MID", "_MName", "_A1ID"});
    AddMission(main, /*hasActionNames=*/false);
    // `AddMission` has already defined these ids as `ACTION`. The second kind leaves out contact
    // stories and city activities, and it is the one that `RatePopup_Action` asks for.
    for (int number = 1; number <= 3; ++number) {
        main.Define(fmt::format("_A{}ID", number), MAIN_ACTION);
    }
    main.MinimumRows = 1;

    Section& contacts = rules.AddSection("ContactStories");
    // Unlike in the main story, the mission id is required on each row here. The first row of a
    // contact's story must also carry the number and the name of the mission.
    AddColumns(contacts,
               {{"_CharacterID", Both(Id({CHARACTER}), FirstRowNeeds("contact's story", {"_CharacterID"},
                                                                     {"_MissionN", "_MissionName"}))},
                {"_ChapterID", FirstRowNeeds("chapter", {"_CharacterID", "_ChapterID"}, {"_ChapterN"})},
                {"_MID", Text()}},
               Required);
    AddColumns(contacts,
               {{"_MissionN", Whole(0)}, {"_MissionName", Text()}, {"_ChapterN", Whole(0)}, {"_ChapterName", Text()}},
               Optional);
    AddMission(contacts, /*hasActionNames=*/true);
}

void DescribeCity(TableRules& rules) {
    Section& places = rules.AddSection("New York").Define("_Place_ID", PLACE);
    // An area must be one of the fixed ids, but a borough's id is plain text, as no section
    // defines boroughs.
    AddColumns(places,
               {{"_Place_ID", Text()},
                {"_Place_Name", Text()},
                {"_Area_ID", Id({AREA})},
                {"_Borough_ID", Text()},
                {"_Borough_Name", Text()}},
               Required);
    AddTags(places, "_Place", 5, LOCATION_TAG);
    AddRestriction(places, "_P");

    // Activities define their ids as `ACTION`, the kind of the story actions, so a reference to an
    // action can point at either.
    Section& activities = rules.AddSection("GrindingActions").Define("_GActionID", ACTION);
    AddColumns(
        activities,
        {{"_GActionID", Text()},
         {"_GAName", Text()},
         {"_GADesc", Text()},
         {"_Place_ID", Id({PLACE})},
         {"_GADay_Slot", OneOf({"Any", "Day", "Evening", "Duskmere"})},
         {"_GAEnergy", EnergyCost()},
         {"_GA_Type", OneOf({SimActionType::ALONE.Name(), SimActionType::INVITE.Name()})},
         {"_GA_Mechanic", Both(OneOf({"None", GrindingActionMechanic::SHOP.Name(), GrindingActionMechanic::MATCH.Name(),
                                      GrindingActionMechanic::SUBSCRIPTION.Name()}),
                               SubscriptionOnSale())}},
        Required);
    AddColumns(activities,
               {{"_GAShopItems", Ids({SHOP_ITEM})},
                {"_GA_MechanicIDs", Both(Ids({MATCHING_GROUP}), OneGroupADay())},
                {"_GA_SpecialTooltip", SpecialTooltip()},
                {"_GAUnlockedBy", Both(UnlockedBy(), UnlockReach::UnlockThatHappens())}},
               Optional);
    for (int number = 1; number <= 3; ++number) {
        AddReward(activities, fmt::format("_GAReward{}", number));
    }
    AddRestriction(activities, "_GA");

    Section& matching = rules.AddSection("ActionMatchingGroups").Define("_GA_MechanicIDs", MATCHING_GROUP);
    AddColumns(matching,
               {{"_GA_MechanicIDs", Text()},
                {"_MainCond_Type", OneOf({"Theme"})},
                {"_MainCond_Value", Text()},
                {"_MainCondDay", Days()}},
               Required);
    for (int number = 1; number <= 2; ++number) {
        const std::string condition = fmt::format("_MatchCond{}", number);
        matching.Add(condition + "_Type", Optional, OneOf({"Clothes Tag", "ShopItem"}));
        // The type in the same row decides which ids are accepted: beside "ShopItem" the value
        // must be the id of a shop item, and a clothes tag is refused.
        matching.Add(
            condition + "_Value", Optional,
            ByColumn(condition + "_Type", {{"Clothes Tag", Id({CLOTHES_TAG})}, {"ShopItem", Id({SHOP_ITEM})}}));
        matching.Group({condition + "_Type", condition + "_Value"});
    }
    AddReward(matching, "_GAReward_IfMatched");
    AddReward(matching, "_GAReward_IfNotMatched");
}

void DescribeShopAndSubscriptions(TableRules& rules) {
    Section& shop = rules.AddSection("ActionShopItems").Define("_ShopItemID", SHOP_ITEM);
    AddColumns(shop,
               {{"_ShopItemID", Text()},
                {"_ShopItemName", Text()},
                {"_ItemType", OneOf({"Regular", "Special"})},
                {"_ItemDay", Days()}},
               Required);
    // The price may be left out, but its currency and amount are grouped. The success rate is a
    // fraction from 0 to 1, so a quarter is 0.25 and not 25.
    AddColumns(
        shop,
        {{"_PriceCurrency", Id({CURRENCY})}, {"_PriceAmount", Positive()}, {"_ExtraRewards_SuccessRate", Number(0, 1)}},
        Optional);
    shop.Group({"_PriceCurrency", "_PriceAmount"});
    for (int number = 1; number <= 3; ++number) {
        AddReward(shop, fmt::format("_BaseReward{}", number));
        AddReward(shop, fmt::format("_ExtraReward{}", number));
    }

    Section& subscriptions = rules.AddSection("Subscriptions");
    // There may be one subscription or none, whereas the energy section below must have exactly
    // one row.
    subscriptions.MaximumRows = 1;
    AddColumns(subscriptions,
               {{"_GAPrice_Currency", Id({CURRENCY})},
                {"_GAPrice_Amount", Positive()},
                {"_GAExpirationTimeInDays", Positive()}},
               Required);
}

void DescribeEnergy(TableRules& rules) {
    Section& energy = rules.AddSection("Energy");
    energy.MinimumRows = 1;
    energy.MaximumRows = 1;
    AddColumns(energy, {{"_EnergyUnit", Positive()}, {"_RefillTime", Positive()}, {"_EnergyCap", Positive()}},
               Required);
}

void DescribeNewPlayer(TableRules& rules) {
    // This rule takes a whole document, not a cell. The function captures nothing and builds its
    // check anew on each call, so it can outlive this function.
    rules.SetDocumentRule(
        [](const Json& player, const Json& config, const IdIndex& ids, const NewPlayerCheck::Report& report) {
            NewPlayerCheck(ids, report, config).Check(player);
        });
}

} // namespace

TableRules DescribeConfiguration() {
    TableRules rules;
    // Fixed ids come from code and not from a table, so a currency or a day that is to be used in
    // a cell has to be known here first.
    rules.Fix(CURRENCY, {"Energy", "Coins", "Stardust"});
    // The level-up costs of the heroine have a rarity of their own.
    rules.Fix(MAIN_CHARACTER_RARITY, {MAIN_CHARACTER_RARITY_NAME});
    rules.Fix(DAY, DAYS_OF_THE_WEEK);
    rules.Fix(AREA, {GlobalStrings::Areas::All.begin(), GlobalStrings::Areas::All.end()});
    // Each call adds one name to the same kind, so the calls have to add up and not replace each
    // other.
    for (const ClothesCategory& category : ClothesCategory::ALL_CATEGORIES) {
        rules.Fix(CLOTHES_CATEGORY, {category.Name()});
    }
    // Sections refer to ids that later calls define, such as the skills of a character, so
    // references can be resolved only once all of these have run.
    DescribeCharacters(rules);
    DescribeTags(rules);
    DescribeClothes(rules);
    DescribeSkills(rules);
    DescribeBattles(rules);
    DescribeStories(rules);
    DescribeCity(rules);
    DescribeShopAndSubscriptions(rules);
    DescribeEnergy(rules);
    DescribeNewPlayer(rules);
    return rules;
}

} // namespace Duskmere
