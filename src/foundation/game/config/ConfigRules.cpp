/*
 * Builds the checks that hold configuration cells against the rest of the configuration. Most
 * functions return a Rule, a callable that gets a CellView and answers with nothing when the cell
 * is accepted or with a message when it is not. The lookups RowWith, TopLevelOf, TopBondLevel and
 * EnergyCap follow ids from section to section to find the limits those rules use, and give an
 * empty result when a link is missing. The Add functions at the end register whole groups of
 * columns on a Section, choosing a column's rule by the type named beside it. Nothing is cached:
 * limits are worked out from the configuration each time a cell is checked.
 */
#include "foundation/game/config/ConfigRules.h"

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/core/Text.h"
#include "platform/json/CellNumbers.h"

#include <fmt/format.h>

#include <regex>
#include <set>

namespace Duskmere::ConfigRules {
namespace {

using namespace Platform;
using namespace Platform::CellRules;

/// The login reads the main story first, then the contact stories, then the repeatable activities.
int ReadingOrder(std::string_view section) {
    constexpr std::array<std::string_view, 3> order{"MainStory", "ContactStories", "GrindingActions"};
    // A section that is not listed gets 3, the end position, and so ranks after the three listed
    // ones.
    return static_cast<int>(std::ranges::find(order, section) - order.begin());
}

/// The days of a matching group, from its "_MainCondDay"; none when that does not read.
std::set<std::string> DaysOf(const Json& group) {
    const Json* days = FindMember(group, "_MainCondDay");
    if (!days || !days->is_string()) {
        return {};
    }
    if (*days == "Any") {
        return {DAYS_OF_THE_WEEK.begin(), DAYS_OF_THE_WEEK.end()};
    }
    const std::vector<std::string> names = Split(days->get<std::string>(), ',');
    // A set, so that a day written twice in one group counts once in OneGroupADay.
    return {names.begin(), names.end()};
}

} // namespace

// Only the first row of "Energy" counts.
std::optional<int> EnergyCap(const Json& config) {
    const Json* rows = FindMember(config, "Energy");
    const Json* cap = rows && rows->is_array() && !rows->empty() ? FindMember(rows->front(), "_EnergyCap") : nullptr;
    const auto value = cap ? ReadWholeNumber(*cap) : std::nullopt;
    // An empty optional compares as less than 0, so an unreadable cap, zero and a negative number
    // all end up as no cap.
    return value > 0 ? value : std::nullopt;
}

// The first match wins when several rows hold the value. The pointer leads into config, so it is
// valid only while config lives unchanged.
const Json* RowWith(const Json& config, std::string_view section, std::string_view column, const Json& value) {
    const Json* rows = FindMember(config, section);
    if (!rows || !rows->is_array()) {
        return nullptr;
    }
    for (const Json& row : *rows) {
        if (const Json* cell = FindMember(row, column); cell && *cell == value) {
            return &row;
        }
    }
    return nullptr;
}

// Goes from the character to its rarity, then to that rarity's row in "BondLevel". Its "_BondXp"
// lists one entry for each step up from level 1, so "10,20,30" has three steps and the top level
// is 4.
std::optional<int> TopBondLevel(const Json& config, const Json& character) {
    const Json* row = RowWith(config, "Characters", "_CharacterID", character);
    const Json* rarity = row ? FindMember(*row, "_CharacterRarity") : nullptr;
    const Json* levels = rarity ? RowWith(config, "BondLevel", "_CharacterRarity", *rarity) : nullptr;
    const Json* steps = levels ? FindMember(*levels, "_BondXp") : nullptr;
    if (!steps || !steps->is_string()) {
        return std::nullopt;
    }
    return static_cast<int>(Split(steps->get<std::string>(), ',').size()) + 1;
}

// Takes the highest step of any rarity and ignores gaps: a row for level 9 means that level 10 can
// be reached. Without readable rows the answer is 1.
int TopLevel(const Json& config) {
    int top = 1;
    if (const Json* rows = FindMember(config, "CharactersLevelUp"); rows && rows->is_array()) {
        for (const Json& row : *rows) {
            if (const Json* level = FindMember(row, "_CharacterLevel")) {
                top = std::max(top, ReadWholeNumber(*level).value_or(0) + 1);
            }
        }
    }
    return top;
}

/// Whether "CharactersLevelUp" pays the step from `level` for `rarity`.
bool HasLevelUp(const Json& config, const Json& rarity, int level) {
    const Json* rows = FindMember(config, "CharactersLevelUp");
    // A level that does not read gives an empty optional, which equals no number, so such a row
    // never matches.
    return rows && rows->is_array() && std::ranges::any_of(*rows, [&](const Json& row) {
               const Json* cost = FindMember(row, "_CharacterRarity");
               const Json* step = FindMember(row, "_CharacterLevel");
               return cost && *cost == rarity && step && ReadWholeNumber(*step) == level;
           });
}

/// One past the steps from level 1 that `rarity` pays without a gap.
int TopLevelOfRarity(const Json& config, const Json& rarity) {
    int level = 1;
    // With rows for levels 1, 2, 3 and 5 the loop stops at 4: the step from 4 is not paid, so the
    // row for 5 is out of reach.
    while (HasLevelUp(config, rarity, level)) {
        ++level;
    }
    return level;
}

std::optional<int> TopLevelOf(const Json& config, const Json& character) {
    const Json* row = RowWith(config, "Characters", "_CharacterID", character);
    const Json* rarity = row ? FindMember(*row, "_CharacterRarity") : nullptr;
    if (!rarity) {
        return std::nullopt;
    }
    const int top = TopLevelOfRarity(config, *rarity);
    // The main character is held to the lower of two tops, that of its own rarity and that of
    // MAIN_CHARACTER_RARITY_NAME. If these reach 30 and 20, its top level is 20.
    if (character == CharacterConstants::MAIN_CHARACTER_NAME) {
        return std::min(top, TopLevelOfRarity(config, Json(MAIN_CHARACTER_RARITY_NAME)));
    }
    return top;
}

// The upper limit comes from the character named in another column of the same row. When that
// character or its rarity cannot be found, only the lower limit of 1 remains.
Rule Level(std::string characterColumn) {
    // Captures by value, since the rule is called after this function has returned and its
    // parameter is gone.
    return [=](const CellView& cell) {
        const Json* character = FindMember(cell.Row, characterColumn);
        const auto top = character ? TopLevelOf(cell.Config, *character) : std::nullopt;
        return CheckWhole(cell.Value, 1, top.value_or(INT_MAX));
    };
}

// Reports a gap at the row just above it: a row for level 5 needs one for level 4 of the same
// rarity, in whatever order they stand. Level 1 has nothing below it, and a level that does not
// read passes here.
Rule LevelAfterTheOneBelow() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const auto level = ReadWholeNumber(cell.Value);
        const Json* rarity = FindMember(cell.Row, "_CharacterRarity");
        if (!level || *level <= 1 || !rarity || HasLevelUp(cell.Config, *rarity, *level - 1)) {
            return std::nullopt;
        }
        return fmt::format("No row pays the step from level {} of {}, so none of it reaches this one", *level - 1,
                           TextOf(*rarity));
    };
}

// Enemies may reach twice the highest level of any rarity: if the last step is from 9, the top is
// 10 and enemies go up to 20.
Rule EnemyLevel() {
    return [](const CellView& cell) { return CheckWhole(cell.Value, 1, 2 * TopLevel(cell.Config)); };
}

// A cost above the cap could never be paid from a full store of energy. Zero is allowed, and
// without a usable cap there is no upper limit.
Rule EnergyCost() {
    return [](const CellView& cell) { return CheckWhole(cell.Value, 0, EnergyCap(cell.Config).value_or(INT_MAX)); };
}

Rule Resource() {
    return Id({CURRENCY, LEVEL_UP_ITEM, CLOTHES});
}

// "Any" is a word of its own and not a day id, so it has to be let through before the ids are
// looked up.
Rule Days() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (cell.Value == "Any") {
            return std::nullopt;
        }
        return CheckIds(cell, {DAY}, true);
    };
}

// An action can be unlocked only by one that has been read before it. A row of "ContactStories"
// may name any action of "MainStory", but not the other way round, since their reading orders are
// 1 and 0. Within one section the row index decides.
Rule UnlockedBy() {
    return [](const CellView& cell) -> std::optional<std::string> {
        if (!cell.Value.is_string()) {
            return "The value is not a text";
        }
        for (const std::string& id : Split(cell.Value.get<std::string>(), ',')) {
            // Blank pieces, as from a trailing comma or an empty cell, name no action and are
            // passed over.
            if (Trim(id).empty()) {
                continue;
            }
            const auto place = cell.Ids.PlaceOf(ACTION, id);
            if (!place) {
                return fmt::format("There is no action '{}'", id);
            }
            const bool isSameSection = place->Section == cell.Section;
            // Naming an action of the very same row is refused in "GrindingActions" only; the
            // other sections accept it.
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

Rule BattleOrNone() {
    // The login reads an empty name as no battle.
    return [](const CellView& cell) {
        // get_ref throws on a value that is not a text, so is_string has to be tested first.
        const bool isNone = cell.Value.is_string() && cell.Value.get_ref<const std::string&>().empty();
        return isNone ? std::nullopt : CheckIds(cell, {BATTLE}, false);
    };
}

// Works like Level, but the limit is the number of bond steps of the character's rarity plus one.
Rule BondLevel(std::string characterColumn) {
    return [=](const CellView& cell) {
        const Json* character = FindMember(cell.Row, characterColumn);
        const auto top = character ? TopBondLevel(cell.Config, *character) : std::nullopt;
        return CheckWhole(cell.Value, 1, top.value_or(INT_MAX));
    };
}

// Being a known rarity is not enough: without a row in "BondLevel", TopBondLevel finds no limit
// for its characters.
Rule RarityWithBondLevels() {
    return Both(Id({RARITY}), [](const CellView& cell) -> std::optional<std::string> {
        if (RowWith(cell.Config, "BondLevel", "_CharacterRarity", cell.Value)) {
            return std::nullopt;
        }
        return fmt::format("The rarity '{}' has no bond levels in \"BondLevel\"", TextOf(cell.Value));
    });
}

// Concerns only cells that hold the subscription mechanic; any other value passes.
Rule SubscriptionOnSale() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Json* offers = FindMember(cell.Config, "Subscriptions");
        if (cell.Value != GrindingActionMechanic::SUBSCRIPTION.Name() ||
            (offers && offers->is_array() && !offers->empty())) {
            return std::nullopt;
        }
        return "A subscription needs a row in \"Subscriptions\" that gives its price";
    };
}

// Rows that agree in the given columns form one group, and only the first of them must carry the
// needed columns. `what` names the group in the message.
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

Rule RewardOfAMission() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Json* trigger = FindMember(cell.Row, "_Rewards_Trigger");
        // A reward with one of these triggers is paid to the chapter or the book, so it can do
        // without a mission. A missing trigger does not count as either.
        const bool goesElsewhere = trigger && (*trigger == "Chapter_End" || *trigger == "Book_End");
        if (cell.Row.contains("_MID") || goesElsewhere) {
            return std::nullopt;
        }
        return "The row names no \"_MID\" to pay this to; a \"_Rewards_Trigger\" of Chapter_End or Book_End gives it "
               "to "
               "the chapter or the book";
    };
}

// Finds a name that is listed twice under the same key, within one cell or across rows. If row 0
// lists "B,C" and row 2 lists "C,D" for the same key, row 2 is reported for C. The cell must hold
// a text and its row must have keyColumn, since get and at throw otherwise.
Rule EachPairOnce(std::string keyColumn) {
    return [=](const CellView& cell) -> std::optional<std::string> {
        const std::vector<std::string> listed = Split(cell.Value.get<std::string>(), ',');
        std::set<std::string> seen;
        const Json* rows = FindMember(cell.Config, cell.Section);
        // Looks at earlier rows only, so a repeated pair is reported at the later row and not at
        // both.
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
            // insert reports false for a name already there, which also catches a repeat inside
            // this cell's own list.
            if (!seen.insert(name).second) {
                return fmt::format("The rule between {} and {} is given twice", TextOf(cell.Row.at(keyColumn)), name);
            }
        }
        return std::nullopt;
    };
}

// Checks that both caster columns are present, not what they hold.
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

Rule SpecialTooltip() {
    return Both(Text(), [](const CellView& cell) -> std::optional<std::string> {
        // Matches a single word in braces; text such as "{}" or "{two words}" is neither checked
        // nor counted. Being static, the expression is built once and shared by later calls.
        static const std::regex placeholder(R"(\{(\w+)\})");
        const auto text = cell.Value.get<std::string>();
        int count = 0;
        for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match, ++count) {
            if (match->str(1) != "MatchPreconditionValue" && match->str(1) != "SpecialShopItem") {
                // Doubled braces print as single ones in fmt, so the last part shows the unknown
                // word in its own braces.
                return fmt::format("A tooltip shows {{MatchPreconditionValue}} or {{SpecialShopItem}}, not {{{}}}",
                                   match->str(1));
            }
        }
        // The count covers both placeholders together: one of each makes two and is refused, as is
        // the same one used twice.
        if (count > 1) {
            return "A tooltip shows at most one value";
        }
        return std::nullopt;
    });
}

// Adds up, for each day, the groups named in the cell that hold on it. A group on "Any" beside one
// for a single day gives that day a count of 2, which is reported; a day that no group covers is
// reported with 0.
Rule OneGroupADay() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Json* groups = FindMember(cell.Config, "ActionMatchingGroups");
        std::map<std::string, int> groupsByDay;
        for (const std::string& id : Split(cell.Value.get<std::string>(), ',')) {
            for (const Json& group : groups && groups->is_array() ? *groups : Json::array()) {
                // Reading a missing key through [] is not allowed on a const JSON object, so
                // FindMember has to come first.
                if (FindMember(group, "_GA_MechanicIDs") && group["_GA_MechanicIDs"] == id) {
                    for (const std::string& day : DaysOf(group)) {
                        ++groupsByDay[day];
                    }
                }
            }
        }
        for (const std::string& day : DAYS_OF_THE_WEEK) {
            // [] on the map adds a day that was never counted with the value 0, so uncovered days
            // fail here too.
            if (groupsByDay[day] != 1) {
                return fmt::format("On {} {} of these groups hold, where exactly one must", day, groupsByDay[day]);
            }
        }
        return std::nullopt;
    };
}

Rule EnemiesWithLevels() {
    return [](const CellView& cell) -> std::optional<std::string> {
        // Has to come before the split below, which reads the cell as a text.
        if (const auto problem = CheckIds(cell, {ENEMY}, true)) {
            return problem;
        }
        const auto count = static_cast<int>(Split(cell.Value.get<std::string>(), ',').size());
        if (count > MaxEnemies) {
            return fmt::format("A battle has at most {} enemies", MaxEnemies);
        }
        // Three enemies need "_Enemy1Level" to "_Enemy3Level". Only presence is checked here, and
        // level columns beyond the count are not refused.
        for (int number = 1; number <= count; ++number) {
            if (!cell.Row.contains(fmt::format("_Enemy{}Level", number))) {
                return fmt::format("Enemy {} has no \"_Enemy{}Level\"", number, number);
            }
        }
        return std::nullopt;
    };
}

// Registers the four columns that GetRewardData reads for one reward. alsoOfType is a further rule
// for the type column and may be empty, in which case it is left out.
void AddReward(Section& section, const std::string& reward, Rule alsoOfType) {
    const std::string type = reward + "_Type";
    Rule typeRule = OneOf({"Stats", "Resources", "CharacterShard", "Clothes", "LevelUpItem", "Bond XP"});
    section.Add(type, Optional, alsoOfType ? Both(typeRule, alsoOfType) : typeRule);
    // What a name may be depends on the type in the same row: a stat id for "Stats", but a
    // character id for both "CharacterShard" and "Bond XP".
    section.Add(reward + "_Name", Optional,
                ByColumn(type, {{"Stats", Id({STAT})},
                                {"Resources", Resource()},
                                {"CharacterShard", Id({CHARACTER})},
                                {"Clothes", Id({CLOTHES})},
                                {"LevelUpItem", Id({LEVEL_UP_ITEM})},
                                {"Bond XP", Id({CHARACTER})}}));
    section.Add(reward + "_Chance", Optional, Number(0, 1, false));
    section.Add(reward + "_Amount", Optional, Positive());
    // GetRewardData gives no reward at all if one of the four is missing, so they are declared as
    // belonging together.
    section.Group({type, reward + "_Name", reward + "_Chance", reward + "_Amount"});
}

// Registers the three columns that GetRestriction reads under the same prefix. The type decides
// both what the value may name and how the amount is checked.
void AddRestriction(Section& section, const std::string& prefix) {
    const std::string type = prefix + "Restr_Type";
    section.Add(type, Optional, OneOf({"Stats", "ClothesTag", "CharacterLevel", "BondLevel"}));
    section.Add(prefix + "Restr_Value", Optional,
                ByColumn(type, {{"Stats", Id({STAT})},
                                {"ClothesTag", Id({CLOTHES_TAG})},
                                {"CharacterLevel", Id({CHARACTER})},
                                {"BondLevel", Id({CHARACTER})}}));
    section.Add(prefix + "Restr_Amount", Optional,
                // A clothes tag is worn or not: the login reads its amount as a whole number, and ignores it.
                ByColumn(type, {{"Stats", Positive()},
                                {"ClothesTag", Whole(INT_MIN)},
                                {"CharacterLevel", Level(prefix + "Restr_Value")},
                                {"BondLevel", BondLevel(prefix + "Restr_Value")}}));
    section.Group({type, prefix + "Restr_Value", prefix + "Restr_Amount"});
}

// Numbers the columns from 1, as GetTags does, so count has to cover the tags that are read for
// the section. Each column is optional by itself, so gaps are allowed.
void AddTags(Section& section, const std::string& prefix, int count, const char* kind) {
    for (int number = 1; number <= count; ++number) {
        section.Add(fmt::format("{}Tag{}", prefix, number), Optional, Id({kind}));
    }
}

} // namespace Duskmere::ConfigRules
