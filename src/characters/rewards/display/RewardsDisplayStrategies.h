#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "platform/core/Handle.h"

namespace Duskmere {

class IActionMatchingService;
class IActionShopService;
class ICalendarService;
class SimActionData;

/// Shows the action's own rewards, as they are when asked, in one untitled group.
class RegularRewardsDisplayStrategy final : public IRewardsDisplayStrategy {
public:
    explicit RegularRewardsDisplayStrategy(Handle<const SimActionData> action) : _action(std::move(action)) {}

    std::vector<RewardGroupToDisplay> GetRewardsToDisplay() const override;

private:
    Handle<const SimActionData> _action;
};

/// Shows what the action's shop items give, by the days on which they are sold.
class ActionShopRewardsDisplayStrategy final : public IRewardsDisplayStrategy {
public:
    ActionShopRewardsDisplayStrategy(Handle<const SimActionData> action, Handle<IActionShopService> shopService,
                                     Handle<ICalendarService> calendarService)
        : _action(std::move(action)), _shopService(std::move(shopService)),
          _calendarService(std::move(calendarService)) {}

    std::vector<RewardGroupToDisplay> GetRewardsToDisplay() const override;

private:
    Handle<const SimActionData> _action;
    Handle<IActionShopService> _shopService;
    Handle<ICalendarService> _calendarService;
};

/// Shows what the action's matching groups give, by the days on which they apply.
class ActionMatchingRewardDisplayStrategy final : public IRewardsDisplayStrategy {
public:
    ActionMatchingRewardDisplayStrategy(Handle<const SimActionData> action,
                                        Handle<IActionMatchingService> matchingService,
                                        Handle<ICalendarService> calendarService)
        : _action(std::move(action)), _matchingService(std::move(matchingService)),
          _calendarService(std::move(calendarService)) {}

    std::vector<RewardGroupToDisplay> GetRewardsToDisplay() const override;

private:
    Handle<const SimActionData> _action;
    Handle<IActionMatchingService> _matchingService;
    Handle<ICalendarService> _calendarService;
};

} // namespace Duskmere
