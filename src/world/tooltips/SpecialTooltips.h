#pragma once

#include "platform/core/Handle.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

class IActionMatchingService;
class IActionShopService;

/// A text whose numbered placeholders are filled afresh at every reading.
class FormattedSpecialTooltip final : public ISpecialTooltipProvider {
public:
    using Providers = std::vector<std::shared_ptr<ISpecialTooltipProvider>>;

    /// Throws `ArgumentError` unless there is one provider for each argument.
    FormattedSpecialTooltip(std::string format, Providers providers);

    std::string GetSpecialTooltip() const override;

private:
    std::string _format;
    Providers _providers;
};

/// What today's matching group asks for.
class PreconditionValueSpecialTooltip final : public ISpecialTooltipProvider {
public:
    PreconditionValueSpecialTooltip(Handle<const SimActionData> action, Handle<IActionMatchingService> matchingService)
        : _action(std::move(action)), _matchingService(std::move(matchingService)) {}

    std::string GetSpecialTooltip() const override;

private:
    Handle<const SimActionData> _action;
    Handle<IActionMatchingService> _matchingService;
};

/// The name of the first special item that the action's shop offers today.
class SpecialShopItemTooltip final : public ISpecialTooltipProvider {
public:
    SpecialShopItemTooltip(Handle<const SimActionData> action, Handle<IActionShopService> shopService)
        : _action(std::move(action)), _shopService(std::move(shopService)) {}

    std::string GetSpecialTooltip() const override;

private:
    Handle<const SimActionData> _action;
    Handle<IActionShopService> _shopService;
};

} // namespace Duskmere
