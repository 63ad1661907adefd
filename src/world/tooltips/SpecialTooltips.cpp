/*
 * Supplies tooltip texts on request. One provider fills a format with the texts of other
 * providers, and the other two look a value up through a service for a given action. No result is
 * kept between calls, so a text follows the current state of what it asks.
 */
#include "world/tooltips/SpecialTooltips.h"

#include "foundation/game/utils/StringUtils.h"
#include "world/matching/ActiveMatchingGroupHelper.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere {

FormattedSpecialTooltip::FormattedSpecialTooltip(std::string format, Providers providers)
    : _format(std::move(format)), _providers(std::move(providers)) {
    // The members are read here because both parameters have been moved from. A format with two
    // arguments passes only with two providers.
    if (StringFormatUtil::GetNumberOfArguments(_format) != std::ssize(_providers)) {
        throw ArgumentError(fmt::format(
            "There is a mismatch between the format string and the number of tooltip providers, (string:\"{}\")",
            _format));
    }
}

std::string FormattedSpecialTooltip::GetSpecialTooltip() const {
    std::vector<FormatArgument> texts;
    for (const auto& provider : _providers) {
        // Position decides: the first provider fills the first argument.
        texts.emplace_back(provider->GetSpecialTooltip());
    }
    return FormatWith(_format, texts);
}

std::string PreconditionValueSpecialTooltip::GetSpecialTooltip() const {
    return ActiveMatchingGroupHelper::GetActiveMatchingGroup(*_action, *_matchingService).Precondition.Value;
}

std::string SpecialShopItemTooltip::GetSpecialTooltip() const {
    for (const ActionShopItemId& itemId : _action->ActionShopItems) {
        const ActionShopItemData& item = _shopService->GetItemData(itemId);
        if (item.IsSpecial && item.IsVisible()) {
            return item.Name;
        }
    }
    // An empty list ends here too, as does one whose special items are all hidden.
    throw InvalidOperationError("Missing Special ActionShopItem in " + _action->Name);
}

} // namespace Duskmere
