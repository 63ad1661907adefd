#pragma once

#include "world/matching/ActionMatchingGroup.h"

namespace Duskmere {

/// Rewards the player for doing a repeatable activity in the right way.
class IActionMatchingService {
public:
    virtual ~IActionMatchingService() = default;

    /// The live group, which lasts as long as the service. Throws for an unknown id.
    virtual const ActionMatchingGroup& GetMatchingGroup(const ActionMatchingGroupId& matchingGroupId) const = 0;
};

} // namespace Duskmere
