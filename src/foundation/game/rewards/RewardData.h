#pragma once

#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

/// One reward of the configuration. Equal rows are the same reward, wherever they come from.
struct RewardData {
    RewardType Type;
    /// The id of what is given: a stat, a resource, an item, clothes or a character, as the type says.
    std::string Name;
    /// From 0 to 1.
    float Chance = 0;
    int Amount = 0;
    bool IsSpecial = false;

    bool operator==(const RewardData& other) const;
};

} // namespace Duskmere

template <>
struct std::hash<Duskmere::RewardData> {
    std::size_t operator()(const Duskmere::RewardData& reward) const;
};
