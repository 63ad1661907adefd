#pragma once

#include "foundation/framework/config/ConfigSection.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/restrictions/IRestrictionFactory.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "foundation/game/rewards/RewardData.h"

/// Reads the groups of columns that many sections share. A prefix tells one such group of a row from another.
namespace Duskmere::ConfigParserHelper {

/// The columns prefix + "Tag1", "Tag2" and so on; those that are missing are skipped.
std::vector<TagId> GetTags(const ConfigRow& row, int numberOfTags, std::string_view prefix);

std::string GetStringOrEmpty(const ConfigRow& row, std::string_view fieldName);
int GetIntOrZero(const ConfigRow& row, std::string_view fieldName);
float GetFloatOrZero(const ConfigRow& row, std::string_view fieldName);

/// Absent unless the row has prefix + "Reward" + index with each of "_Type", "_Name", "_Chance" and "_Amount".
std::optional<RewardData> GetRewardData(const ConfigRow& row, std::string_view prefix, std::string_view rewardIndex,
                                        bool isSpecial = false);

/// Null unless the row has prefix + each of "Restr_Type", "Restr_Value" and "Restr_Amount".
std::shared_ptr<IRestriction> GetRestriction(const ConfigRow& row, IRestrictionFactory& restrictionFactory,
                                             std::string_view prefix);

/// The column prefix + "Day" is required: "Any", which adds nothing, or day ids joined by commas.
void AddAnyDayOfTheWeekRestriction(const ConfigRow& row, IRestrictionFactory& restrictionFactory,
                                   RestrictionGroup& restrictionGroup, std::string_view prefix);

} // namespace Duskmere::ConfigParserHelper
