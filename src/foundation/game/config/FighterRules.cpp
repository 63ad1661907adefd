/*
 * Makes the rules that refuse a fighter whom a battle could not build or play through. Each public
 * function returns a closure that runs later on one cell, looks up the rows it needs in the whole
 * configuration by id, and answers with a fault text or with none. The rules keep no state between
 * cells, but they hold their `Fighter` by reference, so it must outlive them. CanFight and
 * ForcedSkills share the cooldown test, while CombatStat joins levels, rarity and clothes into one
 * scaled stat.
 */
#include "foundation/game/config/FighterRules.h"

#include "foundation/game/config/ConfigRules.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/stats/StatScaling.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/json/CellNumbers.h"

#include <fmt/format.h>

#include <map>
#include <ranges>
#include <set>

namespace Duskmere::FighterRules {
namespace {

using namespace Platform;
using Platform::CellView;

// These are compared as exact text with "_SkillType", so they must match the configuration letter
// for letter.
constexpr char COMBO[] = "Combo";
constexpr char PLAIN[] = "Skill";
constexpr char SPECIAL[] = "Special";

// A missing cell and one that is no text both give an empty text, so callers cannot tell them from
// a cell left empty.
std::string TextIn(const Json& row, std::string_view column) {
    const Json* cell = FindMember(row, column);
    return cell && cell->is_string() ? cell->get<std::string>() : "";
}

// The pointer leads into `config` and is null for an unknown id; where an id stands twice, the
// first row counts.
const Json* SkillRow(const Json& config, const std::string& id) {
    return ConfigRules::RowWith(config, "Skills", "_SkillID", Json(id));
}

/// The skill ids of a fighter's row, in the order of its list.
std::vector<std::string> SkillsOf(const Json& row, const Fighter& fighter) {
    std::vector<std::string> skills;
    for (const std::string& column : fighter.SkillColumns) {
        // Empty columns are passed over, so a place in the result is not the number of a column.
        if (const std::string id = TextIn(row, column); !id.empty()) {
            skills.push_back(id);
        }
    }
    return skills;
}

/// A turn offers the skills of type Skill whose cooldown has passed; the bars of the others may not be full. With n
/// such skills, sorted by cooldown, all of them can wait at once when the k-th has a cooldown above k for every k,
/// since each can have been cast on another of her last turns. A turn without a skill stops the battle.
std::optional<std::string> RunsOutOfSkills(const Json& config, const std::vector<std::string>& skills) {
    std::vector<int> cooldowns;
    for (const std::string& id : skills) {
        const Json* skill = SkillRow(config, id);
        if (skill && TextIn(*skill, "_SkillType") == PLAIN) {
            const Json* cooldown = FindMember(*skill, "_SkillCooldown");
            // A cooldown that is missing or does not read counts as 0, which passes the test below
            // at once, so no fault about waiting skills rests on a guess.
            cooldowns.push_back(cooldown ? ReadWholeNumber(*cooldown).value_or(0) : 0);
        }
    }
    // Without this case the loop below would have nothing to pass on and would report an empty
    // list of cooldowns.
    if (cooldowns.empty()) {
        return "The fighter has no skill of type Skill, and without one a turn while her bar fills stops the battle";
    }
    // The test compares the k-th shortest cooldown with k, so it only holds on a sorted list.
    std::ranges::sort(cooldowns);
    for (std::size_t index = 0; index < cooldowns.size(); ++index) {
        // Cooldowns of 2, 3 and 3 pass, since the third is not above 3. With 2, 3 and 4 each is
        // above its place, so all three can be waiting in the same turn. A single skill passes
        // only with a cooldown of 1 or less.
        if (cooldowns[index] <= static_cast<int>(index) + 1) {
            return std::nullopt;
        }
    }
    std::vector<std::string> shown;
    std::ranges::transform(cooldowns, std::back_inserter(shown), [](int cooldown) { return std::to_string(cooldown); });
    return fmt::format("With cooldowns of {} every skill of type Skill can be waiting at once, and a turn without a "
                       "skill stops the battle",
                       Join(shown, ", "));
}

/// The row of "ComboSpecialSkills" that gives a fighter her bars: her own, else her rarity's.
const Json* BarsOf(const Json& config, const std::string& id) {
    const Json* bars = FindMember(config, "ComboSpecialSkills");
    const Json* fighter = ConfigRules::RowWith(config, "Characters", "_CharacterID", Json(id));
    // "Characters" comes first, so an id that stood in both sections would take its rarity from
    // there.
    if (!fighter) {
        fighter = ConfigRules::RowWith(config, "Enemies", "_EnemyID", Json(id));
    }
    const std::string rarity = fighter ? TextIn(*fighter, "_CharacterRarity") : "";
    if (!bars || !bars->is_array()) {
        return nullptr;
    }
    const Json* ofRarity = nullptr;
    for (const Json& row : *bars) {
        // The mere presence of the column makes a row one of a rarity, whatever it holds;
        // "_Character" is then not looked at.
        const bool isOfRarity = row.contains("_CharacterRarity");
        if (!isOfRarity && TextIn(row, "_Character") == id) {
            return &row;
        }
        // The first row of the rarity is only remembered and the loop goes on, because the
        // fighter's own row wins even when it comes later.
        if (isOfRarity && !ofRarity && TextIn(row, "_CharacterRarity") == rarity) {
            ofRarity = &row;
        }
    }
    return ofRarity;
}

// Asks only whether the column is there, not what it holds. An own row without the column is a
// fault even if the rarity's row has it, as BarsOf gives just one of the two.
std::optional<std::string> NeedsBar(const Json& config, const std::string& skill, const std::string& fighter,
                                    const char* barColumn) {
    const Json* bars = BarsOf(config, fighter);
    if (bars && bars->contains(barColumn)) {
        return std::nullopt;
    }
    if (bars && !bars->contains("_CharacterRarity")) {
        return fmt::format("The skill '{}' charges a bar of {}, and her own row of \"ComboSpecialSkills\", which the "
                           "login reads in place of her rarity's, has no \"{}\"",
                           skill, fighter, barColumn);
    }
    return fmt::format("The skill '{}' charges a bar of {}, and \"ComboSpecialSkills\" gives neither {} nor its "
                       "rarity \"{}\"",
                       skill, fighter, fighter, barColumn);
}

/// The halves of a combo charge at the pace of its second caster, unless the first is somebody other than the heroine.
std::set<std::string> PaceSettersOf(const Json& combo) {
    const std::string first = TextIn(combo, "_ComboCaster1");
    const std::string second = TextIn(combo, "_ComboCaster2");
    // With the heroine first and another character second, both entries are the second caster and
    // the set holds one name. With two others, A and B, it holds both, and each needs a bar.
    return {second, first == CharacterConstants::MAIN_CHARACTER_NAME ? second : first};
}

// Goes through the skills in their order and stops at the first bar missing. A special skill
// charges the fighter's own bar, but a combo may charge that of its other caster, so the fault can
// name somebody else. Plain and unknown skills ask for no bar.
std::optional<std::string> MissingBar(const Json& config, const std::string& fighter,
                                      const std::vector<std::string>& skills) {
    for (const std::string& id : skills) {
        const Json* skill = SkillRow(config, id);
        const std::string type = skill ? TextIn(*skill, "_SkillType") : "";
        if (type == SPECIAL) {
            if (auto problem = NeedsBar(config, id, fighter, "_Special_Points_Bar")) {
                return problem;
            }
        } else if (type == COMBO) {
            for (const std::string& pacer : PaceSettersOf(*skill)) {
                if (auto problem = NeedsBar(config, id, pacer, "_Combo_Points_Bar")) {
                    return problem;
                }
            }
        }
    }
    return std::nullopt;
}

/// The levels that a fighter's stats grow by, at her lowest and at her highest: the player's characters grow from level
/// 1 to their top, and enemies from level 0, up to twice the highest top.
std::optional<std::pair<int, int>> LevelsGrown(const CellView& cell, const Fighter& fighter) {
    if (fighter.IsEnemy) {
        // The numbers are steps of growth, not levels. If the top level is 50, an enemy has grown
        // 1 step at level 1 and 100 steps at the highest level allowed.
        return std::pair{1, 2 * ConfigRules::TopLevel(cell.Config)};
    }
    const Json* id = FindMember(cell.Row, fighter.IdColumn);
    const auto top = id ? ConfigRules::TopLevelOf(cell.Config, *id) : std::nullopt;
    // A character starts at level 1 without growth, so one who stops at level 50 has grown 0 to 49
    // steps.
    return top ? std::optional(std::pair{0, *top - 1}) : std::nullopt;
}

// Follows the row's rarity to "_StatMP" in "CharacterRarity"; a gap anywhere on the way gives
// none, and CombatStat then passes no judgement.
std::optional<float> RarityMultiplier(const CellView& cell) {
    const Json* rarity = FindMember(cell.Row, "_CharacterRarity");
    const Json* row = rarity ? ConfigRules::RowWith(cell.Config, "CharacterRarity", "_Rarity", *rarity) : nullptr;
    const Json* multiplier = row ? FindMember(*row, "_StatMP") : nullptr;
    return multiplier ? ReadNumber(*multiplier) : std::nullopt;
}

/// What the clothes that a character can wear at once add to a stat, and which they are: the piece of each category
/// that adds the most. The game adds each bonus to the stat, up to what a stat holds, before the stat grows.
struct ClothesBonus {
    // The sum over the categories, one piece from each.
    int Amount = 0;
    // The ids behind the sum, in the order of their categories' names, for the fault to show.
    std::vector<std::string> Pieces;
};

ClothesBonus LargestClothesBonus(const Json& config, const std::string& character, const std::string& stat) {
    const Json* clothes = FindMember(config, "Clothes");
    std::map<std::string, std::pair<int, std::string>> largest;
    for (const Json& piece : clothes && clothes->is_array() ? *clothes : Json::array()) {
        const Json* increase = FindMember(piece, "_StatIncrease");
        const int amount = increase ? ReadWholeNumber(*increase).value_or(0) : 0;
        // This makes an entry of 0 for the category even when the piece belongs to somebody else
        // or raises another stat; the loop below drops such entries.
        auto& [most, id] = largest[TextIn(piece, "_ClothesCategory")];
        // Only a larger amount replaces the one held, so a tie keeps the earlier row, and a bonus
        // of 0 or less never counts. Two hats of 3 and 5 and a pair of shoes of 2 make 5 + 2 = 7.
        if (TextIn(piece, "_ClothesCharacter") == character && TextIn(piece, "_Stat") == stat && amount > most) {
            most = amount;
            id = TextIn(piece, "_ClothesID");
        }
    }
    ClothesBonus bonus;
    for (const auto& [most, id] : std::views::values(largest)) {
        if (most > 0) {
            bonus.Amount = SaturatingAdd(bonus.Amount, most);
            bonus.Pieces.push_back(id);
        }
    }
    return bonus;
}

} // namespace

// The static gives the closures an object to refer to for as long as the program runs.
const Fighter& Character() {
    static const Fighter fighter{
        .IdColumn = "_CharacterID",
        .SkillColumns = {"_Skill1ID", "_Skill2ID", "_Skill3ID", "_Skill4ID", "_SpecialSkillID", "_ComboSkill"}};
    return fighter;
}

const Fighter& Enemy() {
    // Enemies have no column for a special skill or a combo. `IsEnemy` changes the levels in
    // CombatStat and leaves the clothes out.
    static const Fighter fighter{.IdColumn = "_EnemyID", .SkillColumns = {"_Skill1ID", "_Skill2ID"}, .IsEnemy = true};
    return fighter;
}

Rule SkillOfType(std::string type, const Fighter& fighter) {
    return [type = std::move(type), &fighter](const CellView& cell) -> std::optional<std::string> {
        const std::string id = TextIn(cell.Row, cell.Key);
        const Json* skill = SkillRow(cell.Config, id);
        if (!skill) {
            // An unknown skill has no type to compare, so this rule says nothing of it.
            return std::nullopt;
        }
        if (const std::string actual = TextIn(*skill, "_SkillType"); actual != type) {
            return fmt::format("The skill '{}' is of type {}, and this column takes a {}", id, actual, type);
        }
        const std::string self = TextIn(cell.Row, fighter.IdColumn);
        const std::set<std::string> casters{TextIn(*skill, "_ComboCaster1"), TextIn(*skill, "_ComboCaster2")};
        // Casters matter for a combo only, and are compared after the type is known to be right.
        if (type == COMBO && !casters.contains(self)) {
            return fmt::format("The combo '{}' is cast by {} and {}, so {} gets no half of it", id,
                               TextIn(*skill, "_ComboCaster1"), TextIn(*skill, "_ComboCaster2"), self);
        }
        return std::nullopt;
    };
}

Rule CanFight(const Fighter& fighter) {
    return [&fighter](const CellView& cell) -> std::optional<std::string> {
        const std::vector<std::string> skills = SkillsOf(cell.Row, fighter);
        // One cell gives one fault, so the bars are looked at only once the cooldowns pass.
        if (auto problem = RunsOutOfSkills(cell.Config, skills)) {
            return problem;
        }
        return MissingBar(cell.Config, TextIn(cell.Row, fighter.IdColumn), skills);
    };
}

Rule CombatStat(std::string stat, const Fighter& fighter) {
    return [stat = std::move(stat), &fighter](const CellView& cell) -> std::optional<std::string> {
        const auto value = ReadWholeNumber(cell.Value);
        const Json* multiplierCell = FindMember(cell.Row, fmt::format("_Combat_{}_MP", stat));
        const auto multiplier = multiplierCell ? ReadNumber(*multiplierCell) : std::nullopt;
        const auto rarityMultiplier = RarityMultiplier(cell);
        const auto levels = LevelsGrown(cell, fighter);
        // Whatever of these does not read is refused by its own rule.
        if (!value || !multiplier || !rarityMultiplier || !levels) {
            return std::nullopt;
        }
        const auto [lowest, highest] = *levels;
        // Turns steps back into a level for the message: 49 steps are level 50 for a character,
        // while an enemy's steps are its level.
        const int topLevel = fighter.IsEnemy ? highest : highest + 1;
        // Enemies wear nothing.
        const ClothesBonus clothes = fighter.IsEnemy
                                         ? ClothesBonus()
                                         : LargestClothesBonus(cell.Config, TextIn(cell.Row, fighter.IdColumn), stat);
        try {
            // Called only for its exception: a result beyond what a stat holds throws, and the
            // catch turns that into the fault. The bonus is added before scaling, so it grows with
            // the level too.
            StatScaling::Combat(*multiplier, highest, SaturatingAdd(*value, clothes.Amount), *rarityMultiplier);
        } catch (const ArgumentOutOfRangeError&) {
            const std::string wearing =
                clothes.Pieces.empty() ? "" : fmt::format(", wearing {},", Join(clothes.Pieces, " and "));
            return fmt::format("At level {}{} the {} would be more than a stat holds", topLevel, wearing, stat);
        }
        // The lowest level is tried without clothes, since a fighter may wear none and must still
        // start with Health.
        if (stat == "Health" && StatScaling::Combat(*multiplier, lowest, *value, *rarityMultiplier) < 1) {
            return "At level 1 the Health would be 0, and the fighter would fall before she acts";
        }
        return std::nullopt;
    };
}

Rule ForcedSkills() {
    return [](const CellView& cell) -> std::optional<std::string> {
        const Json* heroine = ConfigRules::RowWith(cell.Config, "Characters", "_CharacterID",
                                                   Json(CharacterConstants::MAIN_CHARACTER_NAME));
        // If the heroine has no row, her list is empty and each forced skill is refused.
        const std::vector<std::string> own = heroine ? SkillsOf(*heroine, Character()) : std::vector<std::string>{};
        // The cell must hold text by now, as `get` throws on another type.
        const std::vector<std::string> forced = Split(cell.Value.get<std::string>(), ',');
        for (const std::string& id : forced) {
            if (std::ranges::count(own, id) == 0) {
                return fmt::format("The skill '{}' is not one of {}'s own in \"Characters\", and forced skills replace "
                                   "hers",
                                   id, CharacterConstants::MAIN_CHARACTER_NAME);
            }
        }
        // Her full list may pass where a part of it fails: cooldowns of 1 and 3 are fine together,
        // but forcing only the second leaves 3 above 1. Bars are not asked for again, because
        // these are her own skills and CanFight on her row looks at them.
        return RunsOutOfSkills(cell.Config, forced);
    };
}

} // namespace Duskmere::FighterRules
