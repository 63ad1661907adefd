#include "foundation/game/config/ConfigDescription.h"

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <climits>
#include <regex>
#include <set>

namespace Duskmere {
namespace {

using namespace Platform;
using Rule = TableRules::CellRule;
using Section = TableRules::Section;

constexpr bool Required = true;
constexpr bool Optional = false;
constexpr int MaxEnemies = 4;

// Kinds of id, as the faults name them.
constexpr char ACTION[] = "action";
constexpr char BATTLE[] = "battle";
constexpr char CHARACTER[] = "character";
constexpr char CHARACTER_TAG[] = "character tag";
constexpr char CLOTHES[] = "clothes";
constexpr char CLOTHES_CATEGORY[] = "clothes category";
constexpr char CLOTHES_SUBCATEGORY[] = "clothes subcategory";
constexpr char CLOTHES_TAG[] = "clothes tag";
constexpr char CURRENCY[] = "currency";
constexpr char DAY[] = "day";
constexpr char EFFECT[] = "skill effect";
constexpr char ENEMY[] = "enemy";
constexpr char FIGHTER[] = "character or enemy";
constexpr char LEVEL_UP_ITEM[] = "level-up item";
constexpr char LOCATION_TAG[] = "location tag";
constexpr char MAIN_ACTION[] = "main story action";
constexpr char MATCHING_GROUP[] = "matching group";
constexpr char MISSION[] = "mission";
constexpr char PLACE[] = "place";
constexpr char RARITY[] = "rarity";
constexpr char SHOP_ITEM[] = "shop item";
constexpr char SKILL[] = "skill";
constexpr char STAT[] = "stat";

/// The top level is one past the last row of "CharactersLevelUp", which pays for the step to it.
int TopLevel(const Json& config) {
    int top = 1;
    if (const Json* rows = FindMember(config, "CharactersLevelUp"); rows && rows->is_array()) {
        for (const Json& row : *rows) {
            if (const Json* level = FindMember(row, "_CharacterLevel")) {
                top = std::max(top, TryParse<int>(TextOf(*level)).value_or(0) + 1);
            }
        }
    }
    return top;
}

/// The cap of "Energy", or none when it does not read.
std::optional<int> EnergyCap(const Json& config) {
    const Json* rows = FindMember(config, "Energy");
    const Json* cap = rows && rows->is_array() && !rows->empty() ? FindMember(rows->front(), "_EnergyCap") : nullptr;
    return cap ? TryParse<int>(TextOf(*cap)) : std::nullopt;
}

/// Numbers are read as the login's parsers read them: a JSON number or its text.
std::optional<std::string> ReadNumber(const Json& value) {
    if (!value.is_number() && !value.is_string()) {
        return std::nullopt;
    }
    return TextOf(value);
}

std::optional<std::string> CheckWhole(const Json& value, int minimum, int maximum) {
    const auto text = ReadNumber(value);
    const auto number = text ? TryParse<int>(*text) : std::nullopt;
    if (!number) {
        return "The value is not a whole number";
    }
    if (*number < minimum) {
        return fmt::format("The value must be {} or more", minimum);
    }
    if (*number > maximum) {
        return fmt::format("The value must be {} or less", maximum);
    }
    return std::nullopt;
}

Rule Whole(int minimum, int maximum = INT_MAX) {
    return [=](const CellView& cell) { return CheckWhole(cell.Value, minimum, maximum); };
}

/// An amount, price, cost or time that the game takes as positive.
Rule Positive() {
    return Whole(1);
}

Rule Level() {
    return [](const CellView& cell) { return CheckWhole(cell.Value, 1, TopLevel(cell.Config)); };
}

/// Enemies may outgrow the heroine's top level, but at twice that no team could win.
Rule EnemyLevel() {
    return [](const CellView& cell) { return CheckWhole(cell.Value, 1, 2 * TopLevel(cell.Config)); };
}

/// An energy cost above the cap could never be paid.
Rule EnergyCost() {
    return [](const CellView& cell) { return CheckWhole(cell.Value, 0, EnergyCap(cell.Config).value_or(INT_MAX)); };
}

Rule Number(float minimum, float maximum, bool minimumAllowed = true) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        const auto text = ReadNumber(cell.Value);
        const auto number = text ? TryParse<float>(*text) : std::nullopt;
        if (!number) {
            return "The value is not a number";
        }
        if (*number < minimum || (!minimumAllowed && *number == minimum) || *number > maximum) {
            return fmt::format("The value must be from {}{} to {}", minimumAllowed ? "" : "more than ", minimum,
                               maximum);
        }
        return std::nullopt;
    };
}

std::optional<std::string> CheckText(const Json& value) {
    if (!value.is_string()) {
        return "The value is not a text";
    }
    if (value.get<std::string>().empty()) {
        return "The value is empty; leave the cell out instead";
    }
    return std::nullopt;
}

Rule Text() {
    return [](const CellView& cell) { return CheckText(cell.Value); };
}

Rule Flag() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (cell.Value.is_boolean()) {
            return std::nullopt;
        }
        return "The value is neither true nor false";
    };
}

Rule OneOf(std::vector<std::string> allowed) {
    return [allowed = std::move(allowed)](const CellView& cell) -> std::optional<std::string> {
        if (cell.Value.is_string() && std::ranges::count(allowed, cell.Value.get<std::string>()) > 0) {
            return std::nullopt;
        }
        return fmt::format("The value must be one of {}", Join(allowed, ", "));
    };
}

/// Checks each of the ids in a text, "a,b" when `isList`, against the first kind that has it.
std::optional<std::string> CheckIds(const CellView& cell, const std::vector<std::string>& kinds, bool isList) {
    if (const auto problem = CheckText(cell.Value)) {
        return problem;
    }
    const auto text = cell.Value.get<std::string>();
    for (const std::string& id : isList ? Split(text, ',') : std::vector{text}) {
        if (std::ranges::none_of(kinds, [&](const std::string& kind) { return cell.Ids.Has(kind, id); })) {
            return fmt::format("There is no {} '{}'", Join(kinds, " or "), id);
        }
    }
    return std::nullopt;
}

Rule Id(std::vector<std::string> kinds) {
    return [kinds = std::move(kinds)](const CellView& cell) { return CheckIds(cell, kinds, false); };
}

Rule Ids(std::vector<std::string> kinds) {
    return [kinds = std::move(kinds)](const CellView& cell) { return CheckIds(cell, kinds, true); };
}

/// Whatever the inventory counts.
Rule Resource() {
    return Id({CURRENCY, LEVEL_UP_ITEM, CLOTHES});
}

/// Both rules hold; the first fault is the one named.
Rule Both(Rule first, Rule second) {
    return [=](const CellView& cell) {
        auto problem = first(cell);
        return problem ? problem : second(cell);
    };
}

/// Fails when the row lacks `column`.
Rule Beside(std::string column, std::string problem) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        return cell.Row.contains(column) ? std::nullopt : std::optional(problem);
    };
}

/// The login reads the main story first, then the contact stories, then the repeatable activities.
int ReadingOrder(std::string_view section) {
    constexpr std::array<std::string_view, 3> order{"MainStory", "ContactStories", "GrindingActions"};
    return static_cast<int>(std::ranges::find(order, section) - order.begin());
}

/// An unlock may name only an action that the login has read by then: one of an earlier row or section, or of the same
/// row in a story. An activity that names itself could never be played.
Rule UnlockedBy() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (const auto problem = CheckText(cell.Value)) {
            return problem;
        }
        for (const std::string& id : Split(cell.Value.get<std::string>(), ',')) {
            const auto place = cell.Ids.PlaceOf(ACTION, id);
            if (!place) {
                return fmt::format("There is no action '{}'", id);
            }
            const bool isSameSection = place->Section == cell.Section;
            const bool isSelf = isSameSection && place->Row == cell.RowIndex && cell.Section == "GrindingActions";
            if (ReadingOrder(place->Section) > ReadingOrder(cell.Section) ||
                (isSameSection && place->Row > cell.RowIndex)) {
                return fmt::format("The action '{}' is read only after this row, so it cannot unlock it", id);
            }
            if (isSelf) {
                return fmt::format("The activity '{}' cannot unlock itself", id);
            }
        }
        return std::nullopt;
    };
}

/// Whether an earlier row of the section has the same cells in these columns.
bool HasEarlierRowLike(const CellView& cell, const std::vector<std::string>& columns) {
    const Json* rows = FindMember(cell.Config, cell.Section);
    for (std::size_t row = 0; rows && row < cell.RowIndex; ++row) {
        const auto isSame = [&](const std::string& column) {
            const Json* earlier = FindMember((*rows)[row], column);
            const Json* here = FindMember(cell.Row, column);
            return earlier && here && *earlier == *here;
        };
        if (std::ranges::all_of(columns, isSame)) {
            return true;
        }
    }
    return false;
}

/// The first row of a book, chapter or contact's story, which `columns` tell apart, gives its number and name.
Rule FirstRowNeeds(std::string what, std::vector<std::string> columns, std::vector<std::string> needed) {
    return Both(Text(), [=](const CellView& cell) -> std::optional<std::string> {
        if (HasEarlierRowLike(cell, columns)) {
            return std::nullopt;
        }
        for (const std::string& column : needed) {
            if (!cell.Row.contains(column)) {
                return fmt::format("The first row of a {} needs \"{}\"", what, column);
            }
        }
        return std::nullopt;
    });
}

/// A mission's reward on a row that names no mission is lost, unless the row gives it to its chapter or book.
Rule RewardOfAMission() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Json* trigger = FindMember(cell.Row, "_Rewards_Trigger");
        const bool goesElsewhere = trigger && (*trigger == "Chapter_End" || *trigger == "Book_End");
        if (cell.Row.contains("_MID") || goesElsewhere) {
            return std::nullopt;
        }
        return "The row names no \"_MID\" to pay this to; a \"_Rewards_Trigger\" of Chapter_End or Book_End gives it "
               "to "
               "the chapter or the book";
    };
}

/// No earlier row of the section has the same cells in these columns.
Rule OnceEach(std::vector<std::string> columns) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        if (HasEarlierRowLike(cell, columns)) {
            return fmt::format("Duplicate: an earlier row has the same {}", Join(columns, " and "));
        }
        return std::nullopt;
    };
}

/// A rule between two kinds of clothes is given once: twice in one list, or again in a later row of the same kind,
/// fails the login.
Rule EachPairOnce(std::string keyColumn) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        const std::vector<std::string> listed = Split(cell.Value.get<std::string>(), ',');
        std::set<std::string> seen;
        const Json* rows = FindMember(cell.Config, cell.Section);
        for (std::size_t row = 0; rows && row < cell.RowIndex; ++row) {
            const Json& earlier = (*rows)[row];
            const Json* list = FindMember(earlier, cell.Key);
            if (FindMember(earlier, keyColumn) && *FindMember(earlier, keyColumn) == cell.Row.at(keyColumn) && list &&
                list->is_string()) {
                for (const std::string& name : Split(list->get<std::string>(), ',')) {
                    seen.insert(name);
                }
            }
        }
        for (const std::string& name : listed) {
            if (!seen.insert(name).second) {
                return fmt::format("The rule between {} and {} is given twice", TextOf(cell.Row.at(keyColumn)), name);
            }
        }
        return std::nullopt;
    };
}

/// A combo is cast by two characters, one for each half.
Rule CombosHaveCasters() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (cell.Value != "Combo") {
            return std::nullopt;
        }
        for (const char* caster : {"_ComboCaster1", "_ComboCaster2"}) {
            if (!cell.Row.contains(caster)) {
                return fmt::format("A combo needs \"{}\"", caster);
            }
        }
        return std::nullopt;
    };
}

/// A tooltip may show one value, which a word in braces names.
Rule SpecialTooltip() {
    return Both(Text(), [](const CellView& cell) -> std::optional<std::string> {
        static const std::regex placeholder(R"(\{(\w+)\})");
        const auto text = cell.Value.get<std::string>();
        int count = 0;
        for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match, ++count) {
            if (match->str(1) != "MatchPreconditionValue" && match->str(1) != "SpecialShopItem") {
                return fmt::format("A tooltip shows {{MatchPreconditionValue}} or {{SpecialShopItem}}, not {{{}}}",
                                   match->str(1));
            }
        }
        if (count > 1) {
            return "A tooltip shows at most one value";
        }
        return std::nullopt;
    });
}

/// The days of a matching group, from its "_MainCondDay"; none when that does not read.
std::set<std::string> DaysOf(const Json& group) {
    const Json* days = FindMember(group, "_MainCondDay");
    if (!days || !days->is_string()) {
        return {};
    }
    if (*days == "Any") {
        return {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    }
    const std::vector<std::string> names = Split(days->get<std::string>(), ',');
    return {names.begin(), names.end()};
}

/// An activity with matching groups needs exactly one of them on every day of the week, or it cannot be played.
Rule OneGroupADay() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Json* groups = FindMember(cell.Config, "ActionMatchingGroups");
        std::map<std::string, int> groupsByDay;
        for (const std::string& id : Split(cell.Value.get<std::string>(), ',')) {
            for (const Json& group : groups && groups->is_array() ? *groups : Json::array()) {
                if (FindMember(group, "_GA_MechanicIDs") && group["_GA_MechanicIDs"] == id) {
                    for (const std::string& day : DaysOf(group)) {
                        ++groupsByDay[day];
                    }
                }
            }
        }
        for (const char* day : {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"}) {
            if (groupsByDay[day] != 1) {
                return fmt::format("On {} {} of these groups hold, where exactly one must", day, groupsByDay[day]);
            }
        }
        return std::nullopt;
    };
}

/// A rule chosen by the text of another column of the row; none when that text is not one of the choices, which the
/// other column reports.
Rule ByColumn(std::string column, std::vector<std::pair<std::string, Rule>> choices) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        const Json* chooser = FindMember(cell.Row, column);
        for (const auto& [value, rule] : choices) {
            if (chooser && chooser->is_string() && chooser->get<std::string>() == value) {
                return rule(cell);
            }
        }
        return std::nullopt;
    };
}

Rule Days() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (cell.Value == "Any") {
            return std::nullopt;
        }
        return CheckIds(cell, {DAY}, true);
    };
}

void AddColumns(Section& section, std::initializer_list<std::pair<std::string, Rule>> columns, bool required) {
    for (const auto& [name, rule] : columns) {
        section.Add(name, required, rule);
    }
}

/// The four columns of one reward, which stand together; what "_Name" names depends on "_Type".
void AddReward(Section& section, const std::string& reward, Rule alsoOfType = nullptr) {
    const std::string type = reward + "_Type";
    Rule typeRule = OneOf({"Stats", "Resources", "CharacterShard", "Clothes", "LevelUpItem", "Bond XP"});
    section.Add(type, Optional, alsoOfType ? Both(typeRule, alsoOfType) : typeRule);
    section.Add(reward + "_Name", Optional,
                ByColumn(type, {{"Stats", Id({STAT})},
                                {"Resources", Resource()},
                                {"CharacterShard", Id({CHARACTER})},
                                {"Clothes", Id({CLOTHES})},
                                {"LevelUpItem", Id({LEVEL_UP_ITEM})},
                                {"Bond XP", Id({CHARACTER})}}));
    section.Add(reward + "_Chance", Optional, Number(0, 1, false));
    section.Add(reward + "_Amount", Optional, Positive());
    section.Group({type, reward + "_Name", reward + "_Chance", reward + "_Amount"});
}

/// A restriction's three columns stand together; its type says what the value names and what the amount means.
void AddRestriction(Section& section, const std::string& prefix) {
    const std::string type = prefix + "Restr_Type";
    section.Add(type, Optional, OneOf({"Stats", "ClothesTag", "CharacterLevel", "BondLevel"}));
    section.Add(prefix + "Restr_Value", Optional,
                ByColumn(type, {{"Stats", Id({STAT})},
                                {"ClothesTag", Id({CLOTHES_TAG})},
                                {"CharacterLevel", Id({CHARACTER})},
                                {"BondLevel", Id({CHARACTER})}}));
    section.Add(prefix + "Restr_Amount", Optional,
                ByColumn(type, {{"Stats", Positive()},
                                {"ClothesTag", Positive()},
                                {"CharacterLevel", Level()},
                                {"BondLevel", Positive()}}));
    section.Group({type, prefix + "Restr_Value", prefix + "Restr_Amount"});
}

void AddTags(Section& section, const std::string& prefix, int count, const char* kind) {
    for (int number = 1; number <= count; ++number) {
        section.Add(fmt::format("{}Tag{}", prefix, number), Optional, Id({kind}));
    }
}

void DescribeCharacters(TableRules& rules) {
    Section& characters =
        rules.AddSection("Characters").Define("_CharacterID", CHARACTER).Define("_CharacterID", FIGHTER);
    AddColumns(
        characters,
        {{"_CharacterID", Text()}, {"_CharacterName", Text()}, {"_Planet", Text()}, {"_CharacterRarity", Id({RARITY})}},
        Required);
    AddTags(characters, "_Char", 5, CHARACTER_TAG);
    for (const char* stat : {"Charm", "Smarts", "Courage", "Kindness", "Persistence"}) {
        characters.Add(fmt::format("_SIM_BaseStat_{}", stat), Optional, Whole(0));
        characters.Add(fmt::format("_{}_MP", stat), Optional, Number(0, 1000));
    }
    for (const char* stat : {"Attack", "Health", "Defense"}) {
        characters.Add(fmt::format("_Combat_BaseStat_{}", stat), Required, Whole(0));
        characters.Add(fmt::format("_Combat_{}_MP", stat), Required, Number(0, 1000));
    }
    for (int number = 1; number <= 4; ++number) {
        characters.Add(fmt::format("_Skill{}ID", number), Optional, Id({SKILL}));
    }
    for (int number = 1; number <= 3; ++number) {
        characters.Add(fmt::format("_Lvlupitem_{}", number), Optional, Id({LEVEL_UP_ITEM}));
    }
    AddColumns(characters, {{"_ComboSkill", Id({SKILL})}, {"_SpecialSkillID", Id({SKILL})}}, Optional);

    Section& enemies = rules.AddSection("Enemies").Define("_EnemyID", ENEMY).Define("_EnemyID", FIGHTER);
    AddColumns(enemies,
               {{"_EnemyID", Text()},
                {"_EnemyName", Text()},
                {"_Planet", Text()},
                {"_CharacterRarity", Id({RARITY})},
                {"_Skill1ID", Id({SKILL})},
                {"_Skill2ID", Id({SKILL})}},
               Required);
    AddTags(enemies, "_Char", 5, CHARACTER_TAG);
    for (const char* stat : {"Attack", "Health", "Defense"}) {
        enemies.Add(fmt::format("_Combat_BaseStat_{}", stat), Required, Whole(0));
        enemies.Add(fmt::format("_Combat_{}_MP", stat), Required, Number(0, 1000));
    }
    AddColumns(enemies, {{"_Skill3ID", Id({SKILL})}, {"_Skill4ID", Id({SKILL})}}, Optional);

    Section& rarity = rules.AddSection("CharacterRarity").Define("_Rarity", RARITY);
    AddColumns(rarity,
               {{"_Rarity", OneOf({"Common", "Uncommon", "Rare", "Epic", "Legendary"})},
                {"_ShardsToUnlock", Positive()},
                {"_HangoutCooldownDays", Whole(0)},
                {"_StatMP", Number(0, 1000, false)}},
               Required);

    Section& bond = rules.AddSection("BondLevel").Define("_CharacterRarity", "rarity's bond levels");
    AddColumns(bond,
               {{"_CharacterRarity", Id({RARITY})},
                {"_BondXp",
                 [](const CellView& cell) -> std::optional<std::string> {
                     if (const auto problem = CheckText(cell.Value)) {
                         return problem;
                     }
                     for (const std::string& step : Split(cell.Value.get<std::string>(), ',')) {
                         if (TryParse<int>(step).value_or(0) < 1) {
                             return "Each step must be a positive whole number, joined by commas";
                         }
                     }
                     return std::nullopt;
                 }}},
               Required);

    Section& bondSources = rules.AddSection("BondXpSources");
    AddColumns(bondSources,
               {{"_SourceAction", OneOf({BondXpSourceAction::HANG_OUT.Name()})},
                {"_Criteria", OneOf({BondXpCriteria::AVERAGE_DIALOGUE_ANSWER.Name(),
                                     BondXpCriteria::PERFECT_DIALOGUE_ANSWER.Name()})},
                {"_BondXP", Positive()}},
               Required);

    Section& levelUp = rules.AddSection("CharactersLevelUp");
    AddColumns(levelUp,
               {{"_CharacterRarity", Id({RARITY, "main character's rarity"})},
                {"_CharacterLevel", Both(Whole(1), OnceEach({"_CharacterRarity", "_CharacterLevel"}))},
                {"_CostCurrency", Id({CURRENCY})},
                {"_CostAmount", Positive()}},
               Required);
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
    stats.Add("_StatID", Required,
              OneOf({"Smarts", "Charm", "Courage", "Kindness", "Persistence", "Attack", "Health", "Defense"}));
    AddColumns(stats, {{"_StatName", Text()}, {"_StatDesc", Text()}}, Optional);
}

void DescribeTags(TableRules& rules) {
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
        skills.Add(effect + "_TargetAmount", Optional, [](const CellView& cell) {
            return cell.Value == "All" ? std::nullopt : CheckWhole(cell.Value, 1, INT_MAX);
        });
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
    AddColumns(combos,
               {{"_Character", Id({CHARACTER})},
                {"_CharacterRarity", Id({RARITY})},
                {"_Combo_Points_Bar", Positive()},
                {"_Combo_Points_Gen", Positive()},
                {"_Special_Points_Bar", Positive()},
                {"_Special_Points_Gen", Positive()}},
               Optional);
}

/// The parser reads a level for each enemy, "_Enemy1Level" for the first.
Rule EnemiesWithLevels() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (const auto problem = CheckIds(cell, {ENEMY}, true)) {
            return problem;
        }
        const auto count = static_cast<int>(Split(cell.Value.get<std::string>(), ',').size());
        if (count > MaxEnemies) {
            return fmt::format("A battle has at most {} enemies", MaxEnemies);
        }
        for (int number = 1; number <= count; ++number) {
            if (!cell.Row.contains(fmt::format("_Enemy{}Level", number))) {
                return fmt::format("Enemy {} has no \"_Enemy{}Level\"", number, number);
            }
        }
        return std::nullopt;
    };
}

void DescribeBattles(TableRules& rules) {
    Section& battles = rules.AddSection("Battles").Define("_Id", BATTLE);
    // A row without enemies is a note for the author, and is skipped.
    AddColumns(battles, {{"_Id", Text()}, {"_MapId", Text()}, {"_Enemies", EnemiesWithLevels()}}, Optional);
    battles.Group({"_Enemies", "_Id", "_MapId"});
    battles.Add("_ForcedSkills", Optional, Ids({SKILL}));
    for (int number = 1; number <= MaxEnemies; ++number) {
        battles.Add(fmt::format("_Enemy{}Level", number), Optional, EnemyLevel());
    }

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
    misc.MinimumRows = 5;
}

/// The columns of one story action, the `number`th of its row.
void AddStoryAction(Section& section, int number, bool hasName) {
    const std::string prefix = fmt::format("_A{}", number);
    // The login stops at the first action that is missing.
    section.Add(prefix + "ID", Optional,
                number == 1 ? Text()
                            : Both(Text(), Beside(fmt::format("_A{}ID", number - 1),
                                                  fmt::format("Action {} is never read without action {}", number,
                                                              number - 1))));
    std::vector<std::string> group{prefix + "ID", prefix + "Desc", prefix + "Place", prefix + "Day_Slot",
                                   prefix + "Energy"};
    if (hasName) {
        section.Add(prefix + "Name", Optional, Text());
        group.push_back(prefix + "Name");
    }
    AddColumns(section,
               {{prefix + "Desc", Text()},
                {prefix + "Place", Id({PLACE})},
                {prefix + "Day_Slot", OneOf({"Any", "Day", "Evening", "Duskmere"})},
                {prefix + "Energy", EnergyCost()},
                {prefix + "UnlockedBy", UnlockedBy()},
                {prefix + "UnlockedByShown", Flag()},
                {prefix + "_CombatID", Id({BATTLE})}},
               Optional);
    section.Group(std::move(group));
    AddReward(section, prefix + "Reward");
    AddRestriction(section, prefix);
}

void AddMission(Section& section, bool hasActionNames) {
    section.Define("_MID", MISSION);
    for (int number = 1; number <= 3; ++number) {
        section.Define(fmt::format("_A{}ID", number), ACTION);
        AddStoryAction(section, number, hasActionNames);
        AddReward(section, fmt::format("_MReward{}", number), RewardOfAMission());
    }
    AddRestriction(section, "_M");
}

void DescribeStories(TableRules& rules) {
    Section& main = rules.AddSection("MainStory");
    for (int number = 1; number <= 3; ++number) {
        main.Define(fmt::format("_A{}ID", number), MAIN_ACTION);
    }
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
    main.Group({"_MID", "_MName", "_A1ID"});
    AddMission(main, /*hasActionNames=*/false);
    main.MinimumRows = 1;

    Section& contacts = rules.AddSection("ContactStories");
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
    AddColumns(places,
               {{"_Place_ID", Text()},
                {"_Place_Name", Text()},
                {"_Area_ID", Text()},
                {"_Borough_ID", Text()},
                {"_Borough_Name", Text()}},
               Required);
    AddTags(places, "_Place", 5, LOCATION_TAG);
    AddRestriction(places, "_P");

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
         {"_GA_Mechanic", OneOf({"None", GrindingActionMechanic::SHOP.Name(), GrindingActionMechanic::MATCH.Name(),
                                 GrindingActionMechanic::SUBSCRIPTION.Name()})}},
        Required);
    AddColumns(activities,
               {{"_GAShopItems", Ids({SHOP_ITEM})},
                {"_GA_MechanicIDs", Both(Ids({MATCHING_GROUP}), OneGroupADay())},
                {"_GA_SpecialTooltip", SpecialTooltip()},
                {"_GAUnlockedBy", UnlockedBy()}},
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
        matching.Add(
            condition + "_Value", Optional,
            ByColumn(condition + "_Type", {{"Clothes Tag", Id({CLOTHES_TAG})}, {"ShopItem", Id({SHOP_ITEM})}}));
        matching.Group({condition + "_Type", condition + "_Value"});
    }
    AddReward(matching, "_GAReward_IfMatched");
    AddReward(matching, "_GAReward_IfNotMatched");

    Section& shop = rules.AddSection("ActionShopItems").Define("_ShopItemID", SHOP_ITEM);
    AddColumns(shop,
               {{"_ShopItemID", Text()},
                {"_ShopItemName", Text()},
                {"_ItemType", OneOf({"Regular", "Special"})},
                {"_ItemDay", Days()}},
               Required);
    AddColumns(
        shop,
        {{"_PriceCurrency", Id({CURRENCY})}, {"_PriceAmount", Positive()}, {"_ExtraRewards_SuccessRate", Number(0, 1)}},
        Optional);
    shop.Group({"_PriceCurrency", "_PriceAmount"});
    for (int number = 1; number <= 3; ++number) {
        AddReward(shop, fmt::format("_BaseReward{}", number));
        AddReward(shop, fmt::format("_ExtraReward{}", number));
    }

    Section& energy = rules.AddSection("Energy");
    energy.MinimumRows = 1;
    energy.MaximumRows = 1;
    AddColumns(energy, {{"_EnergyUnit", Positive()}, {"_RefillTime", Positive()}, {"_EnergyCap", Positive()}},
               Required);

    Section& subscriptions = rules.AddSection("Subscriptions");
    subscriptions.MaximumRows = 1;
    AddColumns(subscriptions,
               {{"_GAPrice_Currency", Id({CURRENCY})},
                {"_GAPrice_Amount", Positive()},
                {"_GAExpirationTimeInDays", Positive()}},
               Required);
}

/// Reports through `report`, with the path to the value, as "CharacterServiceUserData.MainHeroine.Level".
class NewPlayerCheck {
public:
    using Report = std::function<void(std::string where, std::string what)>;

    NewPlayerCheck(const IdIndex& ids, const Report& report, int topLevel)
        : _ids(ids), _report(report), _topLevel(topLevel) {}

    void Check(const Json& player) {
        if (!player.is_object()) {
            _report("the file", "The new player is not an object");
            return;
        }
        ForEachMember(FindMember(player, "CharacterServiceUserData"), "CharacterServiceUserData",
                      [&](const std::string& where, const std::string& id, const Json& character) {
                          RequireId(where, CHARACTER, id);
                          CheckCharacter(where, character);
                      });
        ForEachMember(
            FindMember(player, "CharacterServiceStatModifiersUserData"), "CharacterServiceStatModifiersUserData",
            [&](const std::string& where, const std::string& id, const Json& modifiers) {
                RequireId(where, CHARACTER, id);
                ForEachMember(&modifiers, where, [&](const std::string& inner, const std::string& stat, const Json&) {
                    RequireId(inner, STAT, stat);
                });
            });
        ForEachMember(FindMember(player, "ClothesServiceUserData"), "ClothesServiceUserData",
                      [&](const std::string& where, const std::string& id, const Json& wearers) {
                          RequireId(where, CLOTHES, id);
                          CheckWearers(where, wearers);
                      });
        CheckInventory(player);
    }

private:
    using Visit = std::function<void(const std::string& where, const std::string& key, const Json& value)>;

    void ForEachMember(const Json* object, const std::string& path, const Visit& visit) {
        if (!object) {
            return;
        }
        if (!object->is_object()) {
            _report(path, "This must be an object");
            return;
        }
        for (const auto& [key, value] : object->items()) {
            visit(path + "." + key, key, value);
        }
    }

    void RequireId(const std::string& where, const char* kind, const std::string& id) {
        if (!_ids.Has(kind, id)) {
            _report(where, fmt::format("There is no {} '{}'", kind, id));
        }
    }

    void RequireWhole(const std::string& where, const Json* value, int minimum, int maximum = INT_MAX) {
        if (!value) {
            return;
        }
        if (const auto problem = CheckWhole(*value, minimum, maximum)) {
            _report(where, fmt::format("{}: {}", WriteJson(*value), *problem));
        }
    }

    void CheckCharacter(const std::string& where, const Json& character) {
        if (!character.is_object()) {
            _report(where, "This must be an object");
            return;
        }
        // A contact who is known but not yet won over is at level 0.
        RequireWhole(where + ".Level", FindMember(character, "Level"), 0, _topLevel);
        for (const char* count : {"Rank", "BondLevel", "ShardsAmount", "BondXp", "HangoutCooldown"}) {
            RequireWhole(where + "." + count, FindMember(character, count), 0);
        }
        ForEachMember(FindMember(character, "m_Stats"), where + ".m_Stats",
                      [&](const std::string& inner, const std::string& stat, const Json& value) {
                          RequireId(inner, STAT, stat);
                          RequireWhole(inner + ".Amount", FindMember(value, "Amount"), 0);
                      });
    }

    void CheckWearers(const std::string& where, const Json& wearers) {
        if (!wearers.is_array()) {
            _report(where, "This must be an array of character ids");
            return;
        }
        for (const Json& wearer : wearers) {
            if (!wearer.is_string()) {
                _report(where, fmt::format("{}: This is no character id", WriteJson(wearer)));
            } else {
                RequireId(where, CHARACTER, wearer.get<std::string>());
            }
        }
    }

    /// An array of "Key" and "Value": what the player owns, and how much.
    void CheckInventory(const Json& player) {
        const Json* inventory = FindMember(player, "InventoryServiceUserData");
        if (!inventory) {
            return;
        }
        if (!inventory->is_array()) {
            _report("InventoryServiceUserData", "This must be an array of \"Key\" and \"Value\"");
            return;
        }
        for (std::size_t index = 0; index < inventory->size(); ++index) {
            const Json& entry = (*inventory)[index];
            const Json* key = FindMember(entry, "Key");
            const std::string where = fmt::format("InventoryServiceUserData[{}]", index);
            if (!key || !key->is_string() || !FindMember(entry, "Value")) {
                _report(where, "This must be an object of \"Key\" and \"Value\"");
                continue;
            }
            const std::string id = key->get<std::string>();
            if (!_ids.Has(CURRENCY, id) && !_ids.Has(LEVEL_UP_ITEM, id) && !_ids.Has(CLOTHES, id)) {
                _report(where, fmt::format("There is no currency, level-up item or clothes '{}'", id));
            }
            RequireWhole(where + "." + id, FindMember(entry, "Value"), 0);
        }
    }

    const IdIndex& _ids;
    const Report& _report;
    int _topLevel;
};

void DescribeNewPlayer(TableRules& rules) {
    rules.SetDocumentRule(
        [](const Json& player, const Json& config, const IdIndex& ids, const NewPlayerCheck::Report& report) {
            NewPlayerCheck(ids, report, TopLevel(config)).Check(player);
        });
}

} // namespace

TableRules DescribeConfiguration() {
    TableRules rules;
    rules.Fix(CURRENCY, {"Energy", "Coins", "Stardust"});
    rules.Fix("main character's rarity", {"MC"});
    rules.Fix(DAY, {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"});
    for (const ClothesCategory& category : ClothesCategory::ALL_CATEGORIES) {
        rules.Fix(CLOTHES_CATEGORY, {category.Name()});
    }
    DescribeCharacters(rules);
    DescribeTags(rules);
    DescribeClothes(rules);
    DescribeSkills(rules);
    DescribeBattles(rules);
    DescribeStories(rules);
    DescribeCity(rules);
    DescribeNewPlayer(rules);
    return rules;
}

} // namespace Duskmere
