/*
 * Looks up an activity's groups through the service and keeps those whose restrictions hold now,
 * in the order the activity lists them.
 */
#include "world/matching/ActiveMatchingGroupHelper.h"

namespace Duskmere {

std::vector<const ActionMatchingGroup*>
ActiveMatchingGroupHelper::GetActiveMatchingGroups(const SimActionData& grindingActionData,
                                                   const IActionMatchingService& matchingService) {
    std::vector<const ActionMatchingGroup*> groups;
    for (const ActionMatchingGroupId& id : grindingActionData.MatchingGroupIds) {
        // Asks about availability rather than IsActive, which is set only once the activity has
        // started.
        if (const ActionMatchingGroup& group = matchingService.GetMatchingGroup(id); group.IsAvailable()) {
            // Points into the service's own catalogue, so the results must not outlive it.
            groups.push_back(&group);
        }
    }
    return groups;
}

const ActionMatchingGroup&
ActiveMatchingGroupHelper::GetActiveMatchingGroup(const SimActionData& grindingActionData,
                                                  const IActionMatchingService& matchingService) {
    const auto groups = GetActiveMatchingGroups(grindingActionData, matchingService);
    // No group at all fails here just as two or more do.
    if (groups.size() != 1) {
        throw InvalidOperationError(
            fmt::format("Grinding action {0} contains an unsupported number of active matching groups({1}",
                        grindingActionData.Name, groups.size()));
    }
    return *groups.front();
}

} // namespace Duskmere
