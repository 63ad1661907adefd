#pragma once

#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "foundation/game/rewards/RewardData.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// Something that the player must have done right by the end of an activity.
class IActionMatchingCondition : public IDisposable {
public:
    virtual bool IsConditionFulfilled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual std::string GetMatchingType() const = 0;
};

/// Only describes a group, for its tooltip; it takes no part in matching.
struct ActionMatchingGroupPrecondition {
    std::string Type;
    std::string Value;
};

/// Conditions of a repeatable activity, with one reward for meeting them all and one for failing any.
struct ActionMatchingGroup {
    ActionMatchingGroupId Id;
    /// Whether it is joined to a running activity.
    bool IsActive = false;
    ActionMatchingGroupPrecondition Precondition;
    std::vector<std::shared_ptr<IActionMatchingCondition>> MatchingConditions;
    std::optional<RewardData> RewardIfCorrectlyMatch;
    std::optional<RewardData> RewardIfIncorrectlyMatch;
    /// The days on which it can join.
    RestrictionGroup Restrictions;

    bool IsAvailable() const { return Restrictions.AreAllRestrictionsFulfilled(); }
    /// Also arms or disarms the conditions.
    void SetActive(bool active);
    /// A group without conditions always is.
    bool IsCorrectlyMatched() const;
    void Dispose();
};

} // namespace Duskmere
