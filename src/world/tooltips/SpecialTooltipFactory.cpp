/*
 * Finds the placeholder in a tooltip text, creates the provider for its value, and joins both in a
 * `FormattedSpecialTooltip`. A text without a placeholder takes the same path with an empty
 * provider list.
 */
#include "world/tooltips/SpecialTooltipFactory.h"

#include "world/tooltips/SpecialTooltips.h"

#include <regex>

namespace Duskmere {

std::shared_ptr<ISpecialTooltipProvider>
SpecialTooltipFactory::GetSpecialTooltip(Handle<const SimActionData> simActionData,
                                         const std::string& specialTooltip) const {
    if (specialTooltip.empty()) {
        return nullptr;
    }
    // Matches word characters between braces and captures them without the braces; "{two words}"
    // does not match and stays plain text.
    static const std::regex placeholder(R"(\{(\w+)\})");
    FormattedSpecialTooltip::Providers providers;
    for (std::sregex_iterator match(specialTooltip.begin(), specialTooltip.end(), placeholder), end; match != end;
         ++match) {
        providers.push_back(CreateProvider(simActionData, match->str(1)));
    }
    // Counts occurrences, so the same placeholder used twice is refused too. An unknown word has
    // already thrown in the loop.
    if (providers.size() > 1) {
        throw NotSupportedError(fmt::format(
            "Using more than one parameter in a special tooltip is not supported (tooltip: {})", specialTooltip));
    }
    // "Today's special: {SpecialShopItem}" becomes "Today's special: {0}", with the shop item's
    // provider as the only entry.
    return std::make_shared<FormattedSpecialTooltip>(std::regex_replace(specialTooltip, placeholder, "{0}"),
                                                     std::move(providers));
}

std::shared_ptr<ISpecialTooltipProvider>
SpecialTooltipFactory::CreateProvider(const Handle<const SimActionData>& action, const std::string& word) const {
    if (word == "MatchPreconditionValue") {
        return std::make_shared<PreconditionValueSpecialTooltip>(action, _matchingService);
    }
    if (word == "SpecialShopItem") {
        return std::make_shared<SpecialShopItemTooltip>(action, _shopService);
    }
    throw NotSupportedError(fmt::format("The tooltip {} is not supported", word));
}

} // namespace Duskmere
