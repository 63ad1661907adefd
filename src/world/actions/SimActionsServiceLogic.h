#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

class ICampaignService;
class IGenericMessagePopupQueue;
class IEnergyService;
class IMissionsDataService;
class IRewardService;
class ISimActionQueuerService;
class ISimActionScenes;
class MainHubInitialViewSetter;
class MissionData;

/// Plays an action's story, and settles up when it ends. An aborted story costs nothing, gives nothing and takes no
/// time, and so does one that cannot open: the player is told so, and comes back to the city.
class SimActionsServiceLogic final : public Object, IEventListener<SimActionDoneEvent> {
public:
    static constexpr char RewardSource[] = "SimActionCompleted";

    SimActionsServiceLogic(Handle<IEventBus> eventBus, Handle<IRewardService> rewardService,
                           Handle<IEnergyService> energyService, Handle<ISimActionScenes> scenes,
                           Handle<ICampaignService> campaignService, Handle<ISimActionQueuerService> queuerService,
                           Handle<IMissionsDataService> missionsDataService,
                           Handle<MainHubInitialViewSetter> initialViewSetter,
                           Handle<IGenericMessagePopupQueue> messages);

    /// Ends once the story is set up. A story that is given up before then fails it with a `ReportedError`, once the
    /// player has been told.
    Task<> PlaySimAction(Handle<const SimActionData> action, int energyCost,
                         std::function<void()> storyCompletedAction);
    void QueueFirstCampaignAction();
    void PrefetchOpening(const Handle<const SimActionData>& action);

    void Dispose() { _listening.Reset(); }

private:
    Handle<const MissionData> OwningMission(const SimActionData& action) const;
    Task<> OnSimActionCompleted(bool aborted, int energyCost, std::function<void()> storyCompletedAction,
                                Handle<const SimActionData> action);
    void GiveUpStory(const std::exception_ptr& failure);
    /// Tells whoever waits on the story that it will not end, and fails the play.
    [[noreturn]] void GivenUp(const Handle<const SimActionData>& action);
    void ChooseViewToReturnTo();
    void Complete(const Handle<const SimActionData>& action, int energyCost,
                  const std::function<void()>& storyCompletedAction);
    Task<> OnEvent(SimActionDoneEvent event) override;

    Handle<IEventBus> _eventBus;
    Handle<IRewardService> _rewardService;
    Handle<IEnergyService> _energyService;
    Handle<ISimActionScenes> _scenes;
    Handle<ICampaignService> _campaignService;
    Handle<ISimActionQueuerService> _queuerService;
    Handle<IMissionsDataService> _missionsDataService;
    Handle<MainHubInitialViewSetter> _initialViewSetter;
    Handle<IGenericMessagePopupQueue> _messages;
    Subscription _listening;
};

} // namespace Duskmere
