#pragma once

#include "foundation/game/restrictions/IRestriction.h"

#include <memory>
#include <vector>

namespace Duskmere {

/// Restrictions that must all hold. They are asked in the order added, and only until one fails.
class RestrictionGroup {
public:
    const std::vector<std::shared_ptr<IRestriction>>& Restrictions() const { return _restrictions; }
    void AddRestriction(std::shared_ptr<IRestriction> restriction);

    bool AreAllRestrictionsFulfilled() const;
    /// Null when all hold.
    std::shared_ptr<IRestriction> GetFirstRestrictionNotFulfilled() const;

private:
    std::vector<std::shared_ptr<IRestriction>> _restrictions;
};

} // namespace Duskmere
