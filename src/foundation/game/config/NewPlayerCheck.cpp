/*
 * Walks the saved state of a new player and reports each fault it meets with the path to the
 * value. Check leads the walk through characters, stat modifiers, clothes and inventory, and ends
 * with the rules that compare sections with one another. ForEachMember checks that a section is an
 * object and lengthens the path on the way down, while RequireId and RequireWhole judge single
 * values. A fault does not end the walk, except when the player is no object at all, so one run
 * can name many.
 */
#include "foundation/game/config/NewPlayerCheck.h"

#include "foundation/game/config/ConfigRules.h"
#include "foundation/game/config/NewPlayerRules.h"
#include "foundation/game/ids/CharacterIds.h"
#include "platform/json/CellNumbers.h"

#include <fmt/format.h>

namespace Duskmere {

using namespace Platform;
using namespace Platform::CellRules;
using namespace ConfigRules;

// All three are kept as references and must outlive the check. A lambda given directly for
// `report` would become a temporary std::function that is gone after the statement, so pass a
// named `Report`.
NewPlayerCheck::NewPlayerCheck(const IdIndex& ids, const Report& report, const Json& config)
    : _ids(ids), _report(report), _config(config) {}

void NewPlayerCheck::Check(const Json& player) {
    if (!player.is_object()) {
        _report("the file", "The new player is not an object");
        return;
    }
    const Json* characters = FindMember(player, "CharacterServiceUserData");
    // ForEachMember passes over a missing section in silence, so this is what reports it when the
    // characters are missing altogether.
    if (!characters || !FindMember(*characters, CharacterConstants::MAIN_CHARACTER_NAME)) {
        _report("CharacterServiceUserData",
                fmt::format("The player's own character '{}' is missing", CharacterConstants::MAIN_CHARACTER_NAME));
    }
    ForEachMember(characters, "CharacterServiceUserData",
                  [&](const std::string& where, const std::string& id, const Json& character) {
                      // An unknown id is reported, and the character's values are still checked
                      // after it.
                      RequireId(where, CHARACTER, id);
                      CheckCharacter(where, id, character);
                  });
    ForEachMember(FindMember(player, "CharacterServiceStatModifiersUserData"), "CharacterServiceStatModifiersUserData",
                  [&](const std::string& where, const std::string& id, const Json& modifiers) {
                      RequireId(where, CHARACTER, id);
                      ForEachMember(&modifiers, where,
                                    [&](const std::string& inner, const std::string& stat, const Json&) {
                                        // Only the stat's name is checked here; the modifiers
                                        // themselves are read by CheckWornBonuses, for the clothes
                                        // that are worn.
                                        RequireId(inner, STAT, stat);
                                    });
                  });
    ForEachMember(FindMember(player, "ClothesServiceUserData"), "ClothesServiceUserData",
                  [&](const std::string& where, const std::string& id, const Json& wearers) {
                      RequireId(where, CLOTHES, id);
                      CheckWearers(where, id, wearers, player);
                  });
    CheckInventory(player);
    // These three skip what has the wrong shape or names unknown clothes or characters, and count
    // on the walk above to have reported it.
    NewPlayerRules::CheckOutfits(player, _config, _report);
    NewPlayerRules::CheckBaseStats(player, _config, _report);
    NewPlayerRules::CheckWornBonuses(player, _config, _report);
}

// Null means that the member is absent, which is no fault. The path grows by one key at each
// level, so a visit that calls this again reports places such as
// "CharacterServiceUserData.MainHeroine.m_Stats.Charm".
void NewPlayerCheck::ForEachMember(const Json* object, const std::string& path, const Visit& visit) {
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

// `kind` is both the key into the index and the word in the message, so it must be one of the
// constants of ConfigRules.
void NewPlayerCheck::RequireId(const std::string& where, const char* kind, const std::string& id) {
    if (!_ids.Has(kind, id)) {
        _report(where, fmt::format("There is no {} '{}'", kind, id));
    }
}

void NewPlayerCheck::RequireWhole(const std::string& where, const Json* value, int minimum, int maximum) {
    // A missing value passes; whoever needs it to be there must ask for that separately.
    if (!value) {
        return;
    }
    if (const auto problem = CheckWhole(*value, minimum, maximum)) {
        _report(where, fmt::format("{}: {}", WriteJson(*value), *problem));
    }
}

void NewPlayerCheck::CheckCharacter(const std::string& where, const std::string& id, const Json& character) {
    if (!character.is_object()) {
        _report(where, "This must be an object");
        return;
    }
    // A contact who is known but not yet won over is at level 0; the player's own character is always won over.
    const int lowest = id == CharacterConstants::MAIN_CHARACTER_NAME ? 1 : 0;
    // Without a known top level only the lower bound is left, so a character without a row is not
    // also blamed for its level.
    RequireWhole(where + ".Level", FindMember(character, "Level"), lowest,
                 TopLevelOf(_config, Json(id)).value_or(INT_MAX));
    RequireWhole(where + ".BondLevel", FindMember(character, "BondLevel"), 0,
                 TopBondLevel(_config, Json(id)).value_or(INT_MAX));
    // These have no upper bound but that of an int.
    for (const char* count : {"Rank", "ShardsAmount", "BondXp", "HangoutCooldown"}) {
        RequireWhole(where + "." + count, FindMember(character, count), 0);
    }
    ForEachMember(FindMember(character, "m_Stats"), where + ".m_Stats",
                  [&](const std::string& inner, const std::string& stat, const Json& value) {
                      // Only the name and the sign are judged here; CheckBaseStats compares the
                      // amount with "Characters".
                      RequireId(inner, STAT, stat);
                      RequireWhole(inner + ".Amount", FindMember(value, "Amount"), 0);
                  });
}

void NewPlayerCheck::CheckWearers(const std::string& where, const std::string& clothes, const Json& wearers,
                                  const Json& player) {
    if (!wearers.is_array()) {
        _report(where, "This must be an array of character ids");
        return;
    }
    const Json* row = RowWith(_config, "Clothes", "_ClothesID", Json(clothes));
    // Both pointers are null for unknown clothes, which Check has already reported, and the tests
    // of maker and ownership then fall away.
    const Json* maker = row ? FindMember(*row, "_ClothesCharacter") : nullptr;
    for (const Json& wearer : wearers) {
        if (!wearer.is_string()) {
            _report(where, fmt::format("{}: This is no character id", WriteJson(wearer)));
            continue;
        }
        // Asked before RequireId so that the loop can move on: an unknown wearer gets one fault,
        // not a second one about the maker.
        if (!_ids.Has(CHARACTER, wearer.get<std::string>())) {
            RequireId(where, CHARACTER, wearer.get<std::string>());
            continue;
        }
        // The wardrobe lists only what is made for the character and owned, so nothing else could be taken off.
        if (maker && *maker != wearer) {
            _report(where, fmt::format("The clothes are made for {}, not for {}", TextOf(*maker), TextOf(wearer)));
        }
    }
    // Asked once for the piece, not for each wearer; an empty list of wearers needs nothing in the
    // inventory.
    if (row && !wearers.empty() && !IsOwned(clothes, player)) {
        _report(where, "The clothes are worn, but \"InventoryServiceUserData\" holds none");
    }
}

bool NewPlayerCheck::IsOwned(const std::string& resource, const Json& player) const {
    const Json* inventory = FindMember(player, "InventoryServiceUserData");
    if (!inventory || !inventory->is_array()) {
        return false;
    }
    for (const Json& entry : *inventory) {
        const Json* value = FindMember(entry, "Value");
        // `entry["Key"]` on a constant object needs the key to exist, so FindMember has to come
        // first. An amount that does not read is an empty optional, which is never above 0, and so
        // counts as not owned.
        if (FindMember(entry, "Key") && entry["Key"] == resource && value && ReadWholeNumber(*value) > 0) {
            // One entry above 0 is enough; amounts of the same key are not added up.
            return true;
        }
    }
    return false;
}

void NewPlayerCheck::CheckInventory(const Json& player) {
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
        // The path uses the index because the key may be missing or no text.
        const std::string where = fmt::format("InventoryServiceUserData[{}]", index);
        if (!key || !key->is_string() || !FindMember(entry, "Value")) {
            _report(where, "This must be an object of \"Key\" and \"Value\"");
            continue;
        }
        const std::string id = key->get<std::string>();
        // An id may be of any of three kinds, so RequireId, which asks for one, does not fit here.
        if (!_ids.Has(CURRENCY, id) && !_ids.Has(LEVEL_UP_ITEM, id) && !_ids.Has(CLOTHES, id)) {
            _report(where, fmt::format("There is no currency, level-up item or clothes '{}'", id));
        }
        // The game shows energy against its cap, and refills it only up to there.
        const int most = id == "Energy" ? EnergyCap(_config).value_or(INT_MAX) : INT_MAX;
        // The amount is checked even when the id is unknown. Energy in the third entry is reported
        // at "InventoryServiceUserData[2].Energy", and its cap falls away when EnergyCap gives
        // none.
        RequireWhole(where + "." + id, FindMember(entry, "Value"), 0, most);
    }
}

} // namespace Duskmere
