#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategyFactory.h"
#include "platform/container/Injected.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

class IActionMatchingService;
class IActionShopService;
class ICalendarService;

/// Previews an action by its matching groups, or else by its shop, or else by its own rewards.
class RewardsDisplayStrategyFactory final : public Object, public IRewardsDisplayStrategyFactory {
public:
    static void Describe(TypeBuilder<RewardsDisplayStrategyFactory>& type);

    std::shared_ptr<IRewardsDisplayStrategy>
    GetRewardsDisplayStrategy(Handle<const SimActionData> simActionData) const override;

private:
    Injected<IActionShopService> _shopService;
    Injected<IActionMatchingService> _matchingService;
    Injected<ICalendarService> _calendarService;
};

} // namespace Duskmere
