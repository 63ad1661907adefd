#pragma once

#include "platform/core/Handle.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

/// Turns a text such as "Today's special: {SpecialShopItem}" into a tooltip that follows the game's state.
class ISpecialTooltipFactory {
public:
    virtual ~ISpecialTooltipFactory() = default;

    /// Null for an empty text. Throws `NotSupportedError` for an unknown placeholder, or for more than one.
    virtual std::shared_ptr<ISpecialTooltipProvider> GetSpecialTooltip(Handle<const SimActionData> simActionData,
                                                                       const std::string& specialTooltip) const = 0;
};

} // namespace Duskmere
