#pragma once

#include "platform/json/TableRules.h"

#include <climits>

namespace Duskmere {

/// Holds the saved state that a new player starts with to the ids of the configuration: the characters, their levels
/// and stats, the clothes and who wears them, and what the inventory counts. Reports through `report`, with the path
/// to the value, as "CharacterServiceUserData.MainHeroine.Level".
class NewPlayerCheck {
public:
    using Report = std::function<void(std::string where, std::string what)>;

    NewPlayerCheck(const Platform::IdIndex& ids, const Report& report, int topLevel)
        : _ids(ids), _report(report), _topLevel(topLevel) {}

    void Check(const Platform::Json& player);

private:
    using Visit = std::function<void(const std::string& where, const std::string& key, const Platform::Json& value)>;

    void ForEachMember(const Platform::Json* object, const std::string& path, const Visit& visit);
    void RequireId(const std::string& where, const char* kind, const std::string& id);
    void RequireWhole(const std::string& where, const Platform::Json* value, int minimum, int maximum = INT_MAX);
    void CheckCharacter(const std::string& where, const Platform::Json& character);
    void CheckWearers(const std::string& where, const Platform::Json& wearers);
    /// An array of "Key" and "Value": what the player owns, and how much.
    void CheckInventory(const Platform::Json& player);

    const Platform::IdIndex& _ids;
    const Report& _report;
    int _topLevel;
};

} // namespace Duskmere
