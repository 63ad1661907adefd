#pragma once

#include "characters/stats/IStatsDescriptionService.h"
#include "foundation/framework/config/ConfigSection.h"

namespace Duskmere {

/// The names and descriptions of the "Stats" section.
class StatDescriptionServiceData {
public:
    /// A later row for a stat replaces an earlier one.
    void Load(const ConfigSection& section);
    const StatData& GetStatData(const StatType& stat) const { return _statDatas.At(stat); }

private:
    OrderedMap<StatType, StatData> _statDatas;
};

} // namespace Duskmere
