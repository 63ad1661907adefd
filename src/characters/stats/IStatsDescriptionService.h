#pragma once

#include "foundation/game/ids/CharacterIds.h"

namespace Duskmere {

/// What the player reads about a stat.
struct StatData {
    std::string Name;
    std::string Description;
};

/// Each query throws `KeyNotFoundError` for a stat that the configuration does not describe.
class IStatsDescriptionService {
public:
    virtual ~IStatsDescriptionService() = default;

    virtual StatData GetStatData(const StatType& stat) const = 0;
    virtual std::string GetStatName(const StatType& stat) const = 0;
    virtual std::string GetStatDescription(const StatType& stat) const = 0;
};

} // namespace Duskmere
