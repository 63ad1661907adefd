#pragma once

#include "platform/json/TableRules.h"

#include <climits>

namespace Duskmere {

/// Holds the saved state that a new player starts with to the ids of the configuration: the characters, their levels
/// and stats, the clothes and who wears them, and what the inventory counts. An item is worn only by the character it
/// is made for, and only while the inventory holds it; energy stays within its cap, and the rules of the whole
/// configuration (`NewPlayerRules`) hold the outfits, the base stats and the bonuses of worn clothes. Reports through
/// `report`, with the path to the value, as "CharacterServiceUserData.MainHeroine.Level".
class NewPlayerCheck {
public:
    using Report = std::function<void(std::string where, std::string what)>;

    NewPlayerCheck(const Platform::IdIndex& ids, const Report& report, const Platform::Json& config);

    void Check(const Platform::Json& player);

private:
    using Visit = std::function<void(const std::string& where, const std::string& key, const Platform::Json& value)>;

    void ForEachMember(const Platform::Json* object, const std::string& path, const Visit& visit);
    void RequireId(const std::string& where, const char* kind, const std::string& id);
    void RequireWhole(const std::string& where, const Platform::Json* value, int minimum, int maximum = INT_MAX);
    void CheckCharacter(const std::string& where, const std::string& id, const Platform::Json& character);
    void CheckWearers(const std::string& where, const std::string& clothes, const Platform::Json& wearers,
                      const Platform::Json& player);
    bool IsOwned(const std::string& resource, const Platform::Json& player) const;
    /// An array of "Key" and "Value": what the player owns, and how much.
    void CheckInventory(const Platform::Json& player);

    const Platform::IdIndex& _ids;
    const Report& _report;
    const Platform::Json& _config;
};

} // namespace Duskmere
