#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/restrictions/IRestriction.h"

#include <memory>
#include <vector>

namespace Duskmere {

/// Makes the restrictions that configuration rows describe.
class IRestrictionFactory {
public:
    virtual ~IRestrictionFactory() = default;

    /// An unknown type is logged and gives a restriction that always holds.
    virtual std::shared_ptr<IRestriction> GetRestriction(const std::string& type, const std::string& value,
                                                         int amount) = 0;
    virtual std::shared_ptr<IRestriction> GetStatRestriction(const std::string& value, int amount) = 0;
    virtual std::shared_ptr<IRestriction> GetUniqueActionCompletedRestriction(const SimActionId& simActionId) = 0;
    virtual std::shared_ptr<IRestriction> GetAnyDayOfTheWeekRestriction(std::vector<DayOfTheWeek> daysOfTheWeek) = 0;
};

} // namespace Duskmere
