/*
 * Picks the display strategy for an action's rewards by checking which of the action's lists are
 * filled. Every call makes a new strategy and hands it the action; the matching and shop
 * strategies also get the injected services they need.
 */
#include "characters/rewards/display/RewardsDisplayStrategyFactory.h"

#include "characters/rewards/display/RewardsDisplayStrategies.h"
#include "platform/reflection/TypeBuilder.h"
#include "world/actions/SimActionData.h"
#include "world/calendar/ICalendarService.h"
#include "world/matching/IActionMatchingService.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere {

void RewardsDisplayStrategyFactory::Describe(TypeBuilder<RewardsDisplayStrategyFactory>& type) {
    using Self = RewardsDisplayStrategyFactory;
    type.Base<Object>();
    type.Inject<&Self::_shopService, &Self::_matchingService, &Self::_calendarService>();
}

std::shared_ptr<IRewardsDisplayStrategy>
RewardsDisplayStrategyFactory::GetRewardsDisplayStrategy(Handle<const SimActionData> simActionData) const {
    // The order of the checks matters: an action with one matching group and three shop items gets
    // the matching strategy, and its shop is not looked at.
    if (!simActionData->MatchingGroupIds.empty()) {
        return std::make_shared<ActionMatchingRewardDisplayStrategy>(simActionData, _matchingService, _calendarService);
    }
    if (!simActionData->ActionShopItems.empty()) {
        return std::make_shared<ActionShopRewardsDisplayStrategy>(simActionData, _shopService, _calendarService);
    }
    return std::make_shared<RegularRewardsDisplayStrategy>(simActionData);
}

} // namespace Duskmere
