/*
 * Keeps the registered sim actions and turns play requests, both direct calls and bus events, into
 * stories. Lookups are answered from `_data`; playing looks the action up by id and then goes to
 * `_logic`, which loads the story and settles its cost and rewards. The first login loads the
 * grinding actions, so they cannot be looked up before it. `TriggerSimActionEvent` is handled
 * until `Dispose`, whereas the login and the initial trigger are each handled once.
 */
#include "world/actions/SimActionService.h"

#include "platform/core/Log.h"
#include "world/actions/GrindingActionsConfigParser.h"

namespace Duskmere {

// The bus is not kept as a member: it is used here for the three subscriptions and is then handed
// to `_logic`, which subscribes to finished actions itself.
SimActionService::SimActionService(Handle<IRestrictionFactory> restrictionFactory,
                                   Handle<IRewardsDisplayStrategyFactory> rewardsDisplayStrategyFactory,
                                   Handle<ISpecialTooltipFactory> specialTooltipFactory, Handle<IEventBus> eventBus,
                                   Handle<IRewardService> rewardService, Handle<IMapService> mapService,
                                   Handle<IEnergyService> energyService, Handle<ISimActionScenes> scenes,
                                   Handle<ICampaignService> campaignService,
                                   Handle<ISimActionQueuerService> queuerService,
                                   Handle<IMissionsDataService> missionsDataService,
                                   Handle<MainHubInitialViewSetter> initialViewSetter,
                                   Handle<IGenericMessagePopupQueue> messages)
    : _restrictionFactory(std::move(restrictionFactory)),
      _rewardsDisplayStrategyFactory(std::move(rewardsDisplayStrategyFactory)),
      _specialTooltipFactory(std::move(specialTooltipFactory)), _mapService(std::move(mapService)),
      _login(eventBus->Subscribe<LoginDataEvent>(this)), _triggers(eventBus->Subscribe<TriggerSimActionEvent>(this)),
      _initialTrigger(eventBus->Subscribe<TryTriggerInitialSimActionEvent>(this)),
      _logic(std::make_shared<SimActionsServiceLogic>(eventBus, rewardService, energyService, scenes, campaignService,
                                                      queuerService, missionsDataService, initialViewSetter,
                                                      std::move(messages))) {}

void SimActionService::AddSimAction(std::shared_ptr<const SimActionData> simActionData) {
    _data.AddSimAction(std::move(simActionData));
}

Handle<const SimActionData> SimActionService::GetActionData(const SimActionId& actionId) const {
    return _data.GetActionData(actionId);
}

Handle<const SimActionData> SimActionService::GetActionData(std::string_view actionName) const {
    return _data.GetActionData(actionName);
}

std::vector<Handle<const SimActionData>>
SimActionService::GetUniqueActionsUnlockedBy(const SimActionId& unlockerActionId) const {
    return _data.GetUniqueActionsUnlockedBy(unlockerActionId);
}

// The location is accepted but plays no part. An unknown id makes `GetActionData` throw before any
// scene is touched, and a negative `energyCost` is resolved by `_logic` to the action's own cost.
Task<> SimActionService::PlaySimAction(SimActionId actionId, std::optional<LocationId>, int energyCost,
                                       std::function<void()> storyCompletedAction) {
    co_await _logic->PlaySimAction(GetActionData(actionId), energyCost, std::move(storyCompletedAction));
}

void SimActionService::PrepareSimAction(const SimActionId& actionId) {
    // Only a head start: a popup that offers an unknown action still opens.
    LogFailures([&] { _logic->PrefetchOpening(GetActionData(actionId)); });
}

// The contact takes no part in the playing: a hangout runs down the same path as any other action.
Task<> SimActionService::PlayHangoutSimAction(SimActionId actionId, std::optional<LocationId> locationId, CharacterId,
                                              int energyCost, std::function<void()> storyCompletedAction) {
    return PlaySimAction(std::move(actionId), std::move(locationId), energyCost, std::move(storyCompletedAction));
}

void SimActionService::Dispose() {
    // `_logic` drops its own subscription here, so an action that finishes later grants no rewards
    // through it.
    _logic->Dispose();
    _login.Reset();
    _initialTrigger.Reset();
    _triggers.Reset();
}

Task<> SimActionService::OnEvent(LoginDataEvent event) {
    // Only the first login may load. Parsing the section again would register the same ids, and
    // `AddSimAction` throws on a duplicate.
    _login.Reset();
    GrindingActionsConfigParser parser(event.Section("GrindingActions"), *_restrictionFactory,
                                       *_rewardsDisplayStrategyFactory, *_specialTooltipFactory, *_mapService, *this);
    parser.LoadGrindingActions();
    return {};
}

Task<> SimActionService::OnEvent(TriggerSimActionEvent event) {
    // With no completion callback, settling up goes straight from spending the energy to the done
    // event.
    return PlaySimAction(event.SimActionId, std::nullopt, event.EnergyCost, nullptr);
}

Task<> SimActionService::OnEvent(TryTriggerInitialSimActionEvent) {
    // Unsubscribing first makes this a one-time offer: later events of this type no longer arrive
    // here.
    _initialTrigger.Reset();
    _logic->QueueFirstCampaignAction();
    return {};
}

} // namespace Duskmere
