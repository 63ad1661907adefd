#pragma once

#include <string>

namespace Duskmere {

/// Gives the present text of an action's special tooltip.
class ISpecialTooltipProvider {
public:
    virtual ~ISpecialTooltipProvider() = default;

    virtual std::string GetSpecialTooltip() const = 0;
};

} // namespace Duskmere
