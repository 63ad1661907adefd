#pragma once

#include <string>

namespace Duskmere {

/// A condition on the player's progress that gates a location, an action, a mission or an item.
class IRestriction {
public:
    virtual ~IRestriction() = default;

    /// Whether the condition holds at this moment; nothing is cached.
    virtual bool IsFulfilled() const = 0;
    virtual std::string RestrictionType() const = 0;
};

} // namespace Duskmere
