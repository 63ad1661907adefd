/*
 * Reads one entry per row, keyed by "_StatID". A missing name or description becomes an empty
 * text, while the id has no fallback.
 */
#include "characters/stats/StatDescriptionServiceData.h"

namespace Duskmere {

void StatDescriptionServiceData::Load(const ConfigSection& section) {
    for (const ConfigRow& row : section) {
        StatData data{.Name = row.Find<std::string>("_StatName").value_or(""),
                      .Description = row.Find<std::string>("_StatDesc").value_or("")};
        _statDatas.Set(row.Get<StatType>("_StatID"), std::move(data));
    }
}

} // namespace Duskmere
