#pragma once

#include "foundation/framework/config/ConfigSection.h"
#include "foundation/game/restrictions/IRestrictionFactory.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "foundation/game/rewards/RewardData.h"

namespace Duskmere {

class ISimActionService;

// The columns that story actions and repeatable activities have in common.

namespace TimeOfDayStringAdapter {

/// The configuration's "Evening" is the night slot, and "Any" is none. Throws `ArgumentOutOfRangeError` for an unknown
/// text, which "Night" is.
std::optional<TimeOfDay> FromString(std::string_view daySlot);

} // namespace TimeOfDayStringAdapter

/// Appends those of the rewards numbered 1 to `count` that the row has in full.
void AddNumberedRewards(const ConfigRow& row, std::string_view prefix, int count, std::vector<RewardData>& rewards);

/// Adds a restriction for each action that the optional column names. They must be in the catalogue already.
void AddUnlockRestrictions(const ConfigRow& row, std::string_view key, const ISimActionService& simActionService,
                           IRestrictionFactory& restrictionFactory, RestrictionGroup& restrictions);

} // namespace Duskmere
