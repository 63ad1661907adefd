#pragma once

#include "foundation/game/ids/CharacterIds.h"

namespace Duskmere::StatsHelper {

// The two groups of the character sheet. Any other category is an `ArgumentOutOfRangeError`.
const std::string& GetName(const StatCategory& category);
const std::vector<StatType>& GetStatTypesFromCategory(const StatCategory& category);

} // namespace Duskmere::StatsHelper
