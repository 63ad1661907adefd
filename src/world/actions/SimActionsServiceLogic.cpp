/*
 * Carries an action from the check of its script, through its story, to the settling up.
 * `PlaySimAction` hands the scene loader a callback, which runs `OnSimActionCompleted` when the
 * story ends. Unless the story was aborted, `Complete` then spends the energy, runs the caller's
 * callback and dispatches `SimActionDoneEvent`, and this class listens to that same event to grant
 * the rewards. Either way the game scene is loaded again, with the view to show chosen beforehand.
 * A story that cannot open ends in `GivenUp`, which throws.
 */
#include "world/actions/SimActionsServiceLogic.h"

#include "characters/rewards/IRewardService.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "meta/tutorial/TutorialActionTriggeredEvent.h"
#include "platform/core/Format.h"
#include "platform/core/ReportedError.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/catalogue/IMissionsDataService.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/messages/GivingUp.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "world/actions/ISimActionQueuerService.h"
#include "world/actions/ISimActionScenes.h"
#include "world/actions/StoryScripts.h"
#include "world/energy/IEnergyService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

// `_listening` subscribes through the member `_eventBus`, because the parameter has been moved
// from by then. `_eventBus` must therefore stay declared before it.
SimActionsServiceLogic::SimActionsServiceLogic(Handle<IEventBus> eventBus, Handle<IRewardService> rewardService,
                                               Handle<IEnergyService> energyService, Handle<ISimActionScenes> scenes,
                                               Handle<ICampaignService> campaignService,
                                               Handle<ISimActionQueuerService> queuerService,
                                               Handle<IMissionsDataService> missionsDataService,
                                               Handle<MainHubInitialViewSetter> initialViewSetter,
                                               Handle<IGenericMessagePopupQueue> messages)
    : _eventBus(std::move(eventBus)), _rewardService(std::move(rewardService)),
      _energyService(std::move(energyService)), _scenes(std::move(scenes)),
      _campaignService(std::move(campaignService)), _queuerService(std::move(queuerService)),
      _missionsDataService(std::move(missionsDataService)), _initialViewSetter(std::move(initialViewSetter)),
      _messages(std::move(messages)), _listening(_eventBus->Subscribe<SimActionDoneEvent>(this)) {}

Task<> SimActionsServiceLogic::PlaySimAction(Handle<const SimActionData> action, int energyCost,
                                             std::function<void()> storyCompletedAction) {
    const auto mission = OwningMission(*action);
    if (!_scenes->CanLoadScript(StoryScriptPath(*action, mission))) {
        // Why was logged as the script was read. Nothing has changed yet, so the player stays where they are.
        GiveUp(*_messages, GivenUp::Story, nullptr);
        GivenUp(action);
    }
    // A negative cost means that the action's own applies: with an `EnergyCost` of 5, -1 becomes
    // 5, while 0 stays 0 and makes the story free.
    const int cost = energyCost < 0 ? action->EnergyCost : energyCost;
    std::exception_ptr failure;
    try {
        // The callback captures copies, because this coroutine may have ended long before the
        // story does. It has no way to await the completion, so it starts it and lets it go.
        co_await _scenes->LoadStoryScene(
            mission, action, [self = Handle(this), cost, storyCompletedAction, action](bool aborted) {
                self->OnSimActionCompleted(aborted, cost, storyCompletedAction, action).Forget();
            });
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        // This has to come first: `GivenUp` throws, so nothing after it would run.
        GiveUpStory(failure);
        GivenUp(action);
    }
}

// Listeners hear of the end before the throw fails the play. Both paths that lead here put up the
// message to the player first, so the error counts as already reported.
void SimActionsServiceLogic::GivenUp(const Handle<const SimActionData>& action) {
    _eventBus->DispatchSync(SimActionGivenUpEvent{.SimActionData = action});
    throw Platform::ReportedError(Format("The story of {0} was given up", action->ActionId.Name()));
}

void SimActionsServiceLogic::GiveUpStory(const std::exception_ptr& failure) {
    // The story never began, so nothing was spent or saved; the hub's views were closed as the change began.
    GiveUp(*_messages, GivenUp::Story, failure, [self = Handle(this)] {
        // The view is chosen before the game scene starts to load, in the same order as after a
        // story that has ended.
        self->ChooseViewToReturnTo();
        self->_scenes->LoadGameScene().Forget();
    });
}

void SimActionsServiceLogic::PrefetchOpening(const Handle<const SimActionData>& action) {
    _scenes->PrefetchOpening(OwningMission(*action), action);
}

// Campaign and contact stories belong to a mission, which is found by the action's id. A grinding
// action has none, and `StoryScriptPath` does not read the mission for that origin.
Handle<const MissionData> SimActionsServiceLogic::OwningMission(const SimActionData& action) const {
    using enum SimActionData::SimActionOrigin;
    switch (action.Origin) {
    case Campaign:
    case ContactStory: return _missionsDataService->GetMissionDataFromSimAction(action.ActionId);
    case GrindingAction: return nullptr;
    }
    throw InvalidOperationError(fmt::format("Unrecognized SimAction origin {0}", static_cast<int>(action.Origin)));
}

Task<> SimActionsServiceLogic::OnSimActionCompleted(bool aborted, int energyCost,
                                                    std::function<void()> storyCompletedAction,
                                                    Handle<const SimActionData> action) {
    // This runs for aborted stories too, since they also lead back to the game scene.
    ChooseViewToReturnTo();
    // A failure waits until the game scene is back, or the player would be stranded in a story that has ended.
    std::exception_ptr failure;
    try {
        if (!aborted) {
            Complete(action, energyCost, storyCompletedAction);
        }
    } catch (const std::exception&) {
        // C++ allows no `co_await` inside a handler, so the exception is kept here and rethrown
        // after the scene has loaded.
        failure = std::current_exception();
    }
    co_await _scenes->LoadGameScene();
    if (failure) {
        // Leaving here also skips the tutorial event, so a failed settling up is not announced as
        // a completed action.
        std::rethrow_exception(failure);
    }
    if (!aborted) {
        // Once the city is back and the rewards are given, so that a tutorial that lasts the whole scene saves it all.
        _eventBus->DispatchSync(TutorialActionTriggeredEvent("SimActionCompleted"));
    }
}

void SimActionsServiceLogic::ChooseViewToReturnTo() {
    // A next view that is already set is kept; the borough area is only the default.
    if (!_initialViewSetter->HasNextView()) {
        _initialViewSetter->SetNextView(GlobalStrings::Views::BoroughAreaView,
                                        std::make_shared<BoroughAreaScreenModelData>());
    }
}

void SimActionsServiceLogic::Complete(const Handle<const SimActionData>& action, int energyCost,
                                      const std::function<void()>& storyCompletedAction) {
    // The order matters: if spending the energy throws, neither the callback nor the event
    // follows, so no rewards are granted and the calendar does not move.
    _energyService->ConsumeEnergyPoints(energyCost);
    if (storyCompletedAction) {
        storyCompletedAction();
    }
    _eventBus->DispatchSync(SimActionDoneEvent{.SimActionData = action});
}

Task<> SimActionsServiceLogic::OnEvent(SimActionDoneEvent event) {
    const SimActionData& action = *event.SimActionData;
    // The event below carries what `RewardUser` returned, not the list configured on the action.
    const auto given = _rewardService->RewardUser(action.Rewards, RewardSource, action.ActionId);
    _eventBus->DispatchSync(RewardsGivenEvent{.SourceId = action.ActionId, .GivenRewards = given});
    return {};
}

void SimActionsServiceLogic::QueueFirstCampaignAction() {
    const auto firstActionId = _campaignService->GetFirstActionId();
    // Nothing is queued if the campaign names no first action, or if the player has already
    // completed it.
    if (firstActionId && !_campaignService->IsUniqueActionCompleted(*firstActionId)) {
        _queuerService->QueueSimAction(*firstActionId, std::nullopt, 0);
    }
}

} // namespace Duskmere
