/*
 * Declares the service through which the rest of the game finds and starts sim actions. It is a
 * thin front: `_data` holds the actions and answers the lookups, while `_logic` plays them and
 * settles up. Actions have to be added before they can be played or prepared, since both look them
 * up by id. The event handlers are private, so they are reached through the bus and not by direct
 * calls on this class.
 */
#pragma once

#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionServiceData.h"
#include "world/actions/SimActionsServiceLogic.h"

namespace Duskmere {

class IGenericMessagePopupQueue;
class IMapService;
class IRestrictionFactory;
class IRewardsDisplayStrategyFactory;
class ISpecialTooltipFactory;

/// The hub of the daily loop. The story parsers register their actions with it, and it loads the repeatable ones
/// itself.
class SimActionService final : public Object,
                               public ISimActionService,
                               public IDisposable,
                               IEventListener<LoginDataEvent>,
                               IEventListener<TriggerSimActionEvent>,
                               IEventListener<TryTriggerInitialSimActionEvent> {
public:
    /// The factories come first so that the calendar and the matching, which they need, hear of a finished action
    /// before its rewards are granted.
    SimActionService(Handle<IRestrictionFactory> restrictionFactory,
                     Handle<IRewardsDisplayStrategyFactory> rewardsDisplayStrategyFactory,
                     Handle<ISpecialTooltipFactory> specialTooltipFactory, Handle<IEventBus> eventBus,
                     Handle<IRewardService> rewardService, Handle<IMapService> mapService,
                     Handle<IEnergyService> energyService, Handle<ISimActionScenes> scenes,
                     Handle<ICampaignService> campaignService, Handle<ISimActionQueuerService> queuerService,
                     Handle<IMissionsDataService> missionsDataService,
                     Handle<MainHubInitialViewSetter> initialViewSetter, Handle<IGenericMessagePopupQueue> messages);

    // Throws if an action with the same id is already registered; the first one stays in place.
    void AddSimAction(std::shared_ptr<const SimActionData> simActionData) override;
    // Throws for an unknown id, so the result needs no null check.
    Handle<const SimActionData> GetActionData(const SimActionId& actionId) const override;
    // Unlike the lookup by id, this returns an empty handle when no action has the name, so
    // callers must check it.
    Handle<const SimActionData> GetActionData(std::string_view actionName) const override;
    std::vector<Handle<const SimActionData>>
    GetUniqueActionsUnlockedBy(const SimActionId& unlockerActionId) const override;
    // Pass a negative `energyCost` to charge the action's own cost; 0 charges nothing.
    // `storyCompletedAction` may be empty, and it is not called for an aborted story.
    Task<> PlaySimAction(SimActionId actionId, std::optional<LocationId> locationId, int energyCost,
                         std::function<void()> storyCompletedAction) override;
    Task<> PlayHangoutSimAction(SimActionId actionId, std::optional<LocationId> locationId, CharacterId contactId,
                                int energyCost, std::function<void()> storyCompletedAction) override;
    void PrepareSimAction(const SimActionId& actionId) override;

    void Dispose() override;

private:
    Task<> OnEvent(LoginDataEvent event) override;
    Task<> OnEvent(TriggerSimActionEvent event) override;
    Task<> OnEvent(TryTriggerInitialSimActionEvent event) override;

    // These four are needed after construction only by the parser that runs at the first login.
    Handle<IRestrictionFactory> _restrictionFactory;
    Handle<IRewardsDisplayStrategyFactory> _rewardsDisplayStrategyFactory;
    Handle<ISpecialTooltipFactory> _specialTooltipFactory;
    Handle<IMapService> _mapService;
    Subscription _login;
    Subscription _triggers;
    Subscription _initialTrigger;
    SimActionServiceData _data;
    // Shared ownership matters here, because the logic hands out handles to itself in callbacks
    // that run when a story ends.
    std::shared_ptr<SimActionsServiceLogic> _logic;
};

} // namespace Duskmere
