/*
 * Maps each supported stat category to its title and stats, through one shared lookup.
 */
#include "characters/stats/StatsHelper.h"

namespace Duskmere::StatsHelper {
namespace {

struct StatGroup {
    std::string Name;
    std::vector<StatType> Stats;
};

// The table is built on the first call and lives until the program ends, so the references
// returned from it stay valid. The order of the stats here is the order callers receive.
const StatGroup& GroupOf(const StatCategory& category) {
    static const OrderedMap<StatCategory, StatGroup> groups{
        {StatCategory::SIMULATION, {"Simulation", {StatType::SMARTS, StatType::CHARM, StatType::COURAGE}}},
        {StatCategory::COMBAT, {"Combat", {StatType::ATTACK, StatType::HEALTH, StatType::DEFENSE}}},
    };
    if (const StatGroup* group = groups.Find(category)) {
        return *group;
    }
    throw ArgumentOutOfRangeError(fmt::format("Stat Category not supported (category: {})", category));
}

} // namespace

const std::string& GetName(const StatCategory& category) {
    return GroupOf(category).Name;
}

const std::vector<StatType>& GetStatTypesFromCategory(const StatCategory& category) {
    return GroupOf(category).Stats;
}

} // namespace Duskmere::StatsHelper
