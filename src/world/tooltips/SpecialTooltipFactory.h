/*
 * Holds the two services that the special tooltips draw on and hands each new tooltip the one it
 * needs. The factory keeps no state per tooltip, so its methods are const.
 */
#pragma once

#include "world/tooltips/ISpecialTooltipFactory.h"

namespace Duskmere {

class IActionMatchingService;
class IActionShopService;

/// Knows the placeholders "MatchPreconditionValue" and "SpecialShopItem". A text without one is shown as it stands.
class SpecialTooltipFactory final : public Object, public ISpecialTooltipFactory {
public:
    SpecialTooltipFactory(Handle<IActionMatchingService> matchingService, Handle<IActionShopService> shopService)
        : _matchingService(std::move(matchingService)), _shopService(std::move(shopService)) {}

    std::shared_ptr<ISpecialTooltipProvider> GetSpecialTooltip(Handle<const SimActionData> simActionData,
                                                               const std::string& specialTooltip) const override;

private:
    // Takes the word without its braces and throws `NotSupportedError` for one it does not know. A
    // new placeholder needs a branch here.
    std::shared_ptr<ISpecialTooltipProvider> CreateProvider(const Handle<const SimActionData>& action,
                                                            const std::string& word) const;

    Handle<IActionMatchingService> _matchingService;
    Handle<IActionShopService> _shopService;
};

} // namespace Duskmere
