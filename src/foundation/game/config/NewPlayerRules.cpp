#include "foundation/game/config/NewPlayerRules.h"

#include "foundation/game/config/ConfigRules.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "platform/core/Text.h"
#include "platform/json/CellNumbers.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Duskmere::NewPlayerRules {
namespace {

using namespace Platform;

/// What a member that is missing, or no object, holds: nothing.
const Json& ObjectOrNone(const Json* object) {
    static const Json none = Json::object();
    return object && object->is_object() ? *object : none;
}

/// A worn piece, as the wardrobe's rules see it.
struct Piece {
    std::string Id;
    std::string Category;
    std::string Subcategory;
};

/// What each category, or subcategory, takes off when a piece of it is put on.
using TakesOff = std::map<std::string, std::set<std::string>, std::less<>>;

TakesOff ReadRules(const Json& config, std::string_view section, std::string_view key, std::string_view list) {
    TakesOff rules;
    const Json* rows = FindMember(config, section);
    for (const Json& row : rows && rows->is_array() ? *rows : Json::array()) {
        const Json* of = FindMember(row, key);
        const Json* names = FindMember(row, list);
        if (of && of->is_string() && names && names->is_string()) {
            for (const std::string& name : Split(names->get<std::string>(), ',')) {
                rules[of->get<std::string>()].insert(name);
            }
        }
    }
    return rules;
}

std::string TextIn(const Json& row, std::string_view column) {
    const Json* cell = FindMember(row, column);
    return cell && cell->is_string() ? cell->get<std::string>() : "";
}

/// The rules of the wardrobe between two pieces that one character wears.
class Wardrobe {
public:
    explicit Wardrobe(const Json& config)
        : _categories(ReadRules(config, "ClothesCategoriesRules", "_ClothesCategory", "_CantCombineCategoriesAll")),
          _subcategories(
              ReadRules(config, "ClothesSubcategoriesRules", "_ClothesSubcategory", "_CantCombineSubcategoriesAll")) {}

    /// Which rule takes `worn` off when `putOn` is put on, or none.
    std::optional<std::string> RuleTakingOff(const Piece& putOn, const Piece& worn) const {
        if (Names(_categories, putOn.Category, worn.Category)) {
            return fmt::format("\"ClothesCategoriesRules\" of {}", putOn.Category);
        }
        if (Names(_subcategories, putOn.Subcategory, worn.Subcategory)) {
            return fmt::format("\"ClothesSubcategoriesRules\" of {}", putOn.Subcategory);
        }
        return std::nullopt;
    }

    /// A piece that can go on last: it takes none of the others off. None when every piece takes one off.
    std::optional<std::size_t> LastToPutOn(const std::vector<Piece>& pieces) const {
        for (std::size_t last = 0; last < pieces.size(); ++last) {
            if (!FirstTakenOff(pieces, last)) {
                return last;
            }
        }
        return std::nullopt;
    }

    /// The first of the other pieces that putting on `pieces[index]` takes off.
    std::optional<std::size_t> FirstTakenOff(const std::vector<Piece>& pieces, std::size_t index) const {
        for (std::size_t other = 0; other < pieces.size(); ++other) {
            if (other != index && RuleTakingOff(pieces[index], pieces[other])) {
                return other;
            }
        }
        return std::nullopt;
    }

private:
    static bool Names(const TakesOff& rules, const std::string& of, const std::string& name) {
        const auto found = rules.find(of);
        return found != rules.end() && found->second.contains(name);
    }

    TakesOff _categories;
    TakesOff _subcategories;
};

/// The pieces that each character wears, with what the rules know of them; unknown clothes are named elsewhere.
std::map<std::string, std::vector<Piece>> OutfitsOf(const Json& player, const Json& config) {
    std::map<std::string, std::vector<Piece>> outfits;
    const Json* worn = FindMember(player, "ClothesServiceUserData");
    for (const auto& [id, wearers] : ObjectOrNone(worn).items()) {
        const Json* row = ConfigRules::RowWith(config, "Clothes", "_ClothesID", Json(id));
        if (!row || !wearers.is_array()) {
            continue;
        }
        for (const Json& wearer : wearers) {
            if (wearer.is_string()) {
                outfits[wearer.get<std::string>()].push_back({.Id = id,
                                                              .Category = TextIn(*row, "_ClothesCategory"),
                                                              .Subcategory = TextIn(*row, "_ClothesSubcategory")});
            }
        }
    }
    return outfits;
}

void ReportClash(const Wardrobe& wardrobe, const std::string& character, const std::vector<Piece>& pieces,
                 const Report& report) {
    const Piece& piece = pieces.front();
    const Piece& other = pieces[*wardrobe.FirstTakenOff(pieces, 0)];
    const std::string where = "ClothesServiceUserData." + piece.Id;
    if (const auto back = wardrobe.RuleTakingOff(other, piece)) {
        report(where, fmt::format("{} cannot wear '{}' with '{}': putting on either takes the other off ({}; {})",
                                  character, piece.Id, other.Id, *wardrobe.RuleTakingOff(piece, other), *back));
        return;
    }
    report(where, fmt::format("{} cannot wear this outfit in any order: putting on '{}' takes off '{}' ({}), and the "
                              "pieces left take off one another in turn",
                              character, piece.Id, other.Id, *wardrobe.RuleTakingOff(piece, other)));
}

/// The columns of "Characters" that give a base stat, by the stat they give.
std::map<std::string, std::string> BaseStatColumns() {
    std::map<std::string, std::string> columns;
    for (const char* stat : {"Charm", "Smarts", "Courage", "Kindness", "Persistence"}) {
        columns.emplace(stat, fmt::format("_SIM_BaseStat_{}", stat));
    }
    for (const char* stat : {"Attack", "Health", "Defense"}) {
        columns.emplace(stat, fmt::format("_Combat_BaseStat_{}", stat));
    }
    return columns;
}

std::optional<int> WholeIn(const Json* value) {
    return value ? ReadWholeNumber(*value) : std::nullopt;
}

void CheckStatsOf(const std::string& where, const std::string& id, const Json& character, const Json& row,
                  const Report& report) {
    const Json* stats = FindMember(character, "m_Stats");
    if (stats && !stats->is_object()) {
        return;
    }
    for (const auto& [stat, column] : BaseStatColumns()) {
        const Json* base = FindMember(row, column);
        const Json* saved = stats ? FindMember(*stats, stat) : nullptr;
        if (base && !WholeIn(base)) {
            continue;
        }
        const std::string path = fmt::format("{}.m_Stats.{}", where, stat);
        if (!base && saved) {
            report(path,
                   fmt::format("\"Characters\" gives {} no {}, so a character won over later has none", id, stat));
        } else if (base && !saved) {
            report(where + ".m_Stats", fmt::format("The stat {} is missing, where \"Characters\" gives {} {} (\"{}\")",
                                                   stat, id, WriteJson(*base), column));
        } else if (base && saved) {
            const auto amount = WholeIn(FindMember(*saved, "Amount"));
            if (amount && amount != WholeIn(base)) {
                report(path + ".Amount", fmt::format("{}: \"Characters\" gives {} {} (\"{}\"), and a new player "
                                                     "starts with the base stats given there",
                                                     *amount, id, WriteJson(*base), column));
            }
        }
    }
}

/// The id of a saved stat modifier: a text that holds one member, its kind, with the modifier's fields.
std::optional<int> ModifierIdOf(const Json& saved) {
    const auto modifier = saved.is_string() ? TryParseJson(saved.get<std::string>()) : std::nullopt;
    if (!modifier || !modifier->is_object() || modifier->empty() || !modifier->begin()->is_object()) {
        return std::nullopt;
    }
    return WholeIn(FindMember(*modifier->begin(), "ModifierId"));
}

/// Whether the wearer's modifiers of `stat` hold one with `id`.
bool HasModifier(const Json& player, const std::string& wearer, const std::string& stat, int id) {
    const Json* characters = FindMember(player, "CharacterServiceStatModifiersUserData");
    const Json* stats = characters && characters->is_object() ? FindMember(*characters, wearer) : nullptr;
    const Json* modifiers = stats && stats->is_object() ? FindMember(*stats, stat) : nullptr;
    return modifiers && modifiers->is_array() &&
           std::ranges::any_of(*modifiers, [&](const Json& saved) { return ModifierIdOf(saved) == id; });
}

} // namespace

void CheckOutfits(const Json& player, const Json& config, const Report& report) {
    const Wardrobe wardrobe(config);
    for (auto& [character, pieces] : OutfitsOf(player, config)) {
        // Take off what went on last until the outfit is bare; where nothing can have gone on last, it clashes.
        while (!pieces.empty()) {
            const auto last = wardrobe.LastToPutOn(pieces);
            if (!last) {
                ReportClash(wardrobe, character, pieces, report);
                break;
            }
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(*last));
        }
    }
}

void CheckBaseStats(const Json& player, const Json& config, const Report& report) {
    const Json* characters = FindMember(player, "CharacterServiceUserData");
    for (const auto& [id, character] : ObjectOrNone(characters).items()) {
        const Json* row = ConfigRules::RowWith(config, "Characters", "_CharacterID", Json(id));
        if (!row || !character.is_object()) {
            continue;
        }
        const std::string where = "CharacterServiceUserData." + id;
        // The player's own character is always won over, and a level below says so itself.
        if (WholeIn(FindMember(character, "Level")) >= 1 || id == CharacterConstants::MAIN_CHARACTER_NAME) {
            CheckStatsOf(where, id, character, *row, report);
            continue;
        }
        // A contact at level 0 is not won over yet, and takes the base stats when they are: winning them over adds
        // each stat, and fails on one that is there already.
        const Json* stats = FindMember(character, "m_Stats");
        if (stats && stats->is_object() && !stats->empty()) {
            report(where + ".m_Stats", fmt::format("{} is not won over yet, so has no stats: winning {} over gives the "
                                                   "base stats of \"Characters\", and fails on a stat already there",
                                                   id, id));
        }
    }
}

void CheckWornBonuses(const Json& player, const Json& config, const Report& report) {
    const Json* worn = FindMember(player, "ClothesServiceUserData");
    for (const auto& [id, wearers] : ObjectOrNone(worn).items()) {
        const Json* row = ConfigRules::RowWith(config, "Clothes", "_ClothesID", Json(id));
        const std::string stat = row ? TextIn(*row, "_Stat") : "";
        if (stat.empty() || !wearers.is_array()) {
            continue;
        }
        for (const Json& wearer : wearers) {
            // A piece on anyone but the character it is made for is a fault of its own.
            if (!wearer.is_string() || wearer != TextIn(*row, "_ClothesCharacter")) {
                continue;
            }
            const std::string& character = wearer.get_ref<const std::string&>();
            const int modifier =
                WornBonusId(CharacterId(character), StatType(stat), ClothesCategory(TextIn(*row, "_ClothesCategory")));
            if (!HasModifier(player, character, stat, modifier)) {
                report("ClothesServiceUserData." + id,
                       fmt::format("{} wears it, but \"CharacterServiceStatModifiersUserData\" gives {}'s {} no "
                                   "modifier {} of it, so the bonus is missing and taking the piece off fails",
                                   character, character, stat, modifier));
            }
        }
    }
}

} // namespace Duskmere::NewPlayerRules
