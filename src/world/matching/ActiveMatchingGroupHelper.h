#pragma once

#include "world/actions/SimActionData.h"
#include "world/matching/IActionMatchingService.h"

namespace Duskmere {

/// Finds the groups of an activity that apply today, whether or not it is being played.
namespace ActiveMatchingGroupHelper {

std::vector<const ActionMatchingGroup*> GetActiveMatchingGroups(const SimActionData& grindingActionData,
                                                                const IActionMatchingService& matchingService);

/// Throws unless there is exactly one.
const ActionMatchingGroup& GetActiveMatchingGroup(const SimActionData& grindingActionData,
                                                  const IActionMatchingService& matchingService);

} // namespace ActiveMatchingGroupHelper

} // namespace Duskmere
