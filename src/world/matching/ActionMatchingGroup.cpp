/*
 * Passes activation and disposal on to a group's conditions, and judges the group by asking them.
 */
#include "world/matching/ActionMatchingGroup.h"

namespace Duskmere {

void ActionMatchingGroup::SetActive(bool active) {
    IsActive = active;
    for (const auto& condition : MatchingConditions) {
        condition->SetEnabled(active);
    }
}

bool ActionMatchingGroup::IsCorrectlyMatched() const {
    // Stops at the first unmet condition, so asking must not have side effects that others rely
    // on.
    return std::ranges::all_of(MatchingConditions, &IActionMatchingCondition::IsConditionFulfilled);
}

void ActionMatchingGroup::Dispose() {
    for (const auto& condition : MatchingConditions) {
        condition->Dispose();
    }
}

} // namespace Duskmere
