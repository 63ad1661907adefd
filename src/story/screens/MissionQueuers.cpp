/*
 * Turns story action events into messages queued on the hub's popup opener. One queuer makes a
 * toast for an unlocked or completed action, titled with the mission's name and carrying the
 * action's description. The other subscribes to the event bus and queues a popup for unlocked
 * actions that have a mechanic. Both do their queueing directly inside `OnEvent`.
 */
#include "story/screens/MissionQueuers.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "story/missions/ICampaignService.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/messages/GenericToastViewModel.h"
#include "world/actions/ISimActionService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

MissionActionsPopupQueuer::MissionActionsPopupQueuer(Handle<MainHubPopupOpener> popupOpener,
                                                     Handle<ICampaignService> campaignService,
                                                     Handle<ISimActionService> simActionService)
    : _popupOpener(std::move(popupOpener)), _campaignService(std::move(campaignService)),
      _simActionService(std::move(simActionService)) {
    // The opener is given `this`, so `Dispose` has to take it out again before this object goes
    // away.
    _popupOpener->AddToastQueuer(this);
}

Task<> MissionActionsPopupQueuer::OnEvent(UniqueActionUnlockedEvent event) {
    QueueToast(event.MissionId, event.ActionId);
    return {};
}

Task<> MissionActionsPopupQueuer::OnEvent(UniqueActionCompletedEvent event) {
    QueueToast(event.MissionId, event.ActionId);
    return {};
}

void MissionActionsPopupQueuer::Dispose() {
    _popupOpener->RemoveToastQueuer(this);
}

void MissionActionsPopupQueuer::QueueToast(const std::optional<MissionId>& missionId, const SimActionId& actionId) {
    // An event may carry no mission; its toast then has an empty title and only the action's
    // description.
    const std::string title = missionId ? _campaignService->GetMissionData(*missionId)->Name : "";
    const std::string& description = _simActionService->GetActionData(actionId)->Description;
    _popupOpener->QueueToast(/*priority=*/0, GlobalStrings::Toasts::GenericToast, /*onTop=*/false,
                             ScreenEnterAnimationType::None,
                             std::make_shared<GenericToastViewModel::GenericToastViewModelData>(title, description));
}

// `_listening` is declared last, so the subscription is made after both handles are set and, on
// destruction, goes before them.
UnlockGrindingActionPopupQueuer::UnlockGrindingActionPopupQueuer(Handle<IEventBus> eventBus,
                                                                 Handle<MainHubPopupOpener> popupOpener,
                                                                 Handle<ISimActionService> simActionService)
    : _popupOpener(std::move(popupOpener)), _simActionService(std::move(simActionService)),
      _listening(eventBus->Subscribe<UniqueActionUnlockedEvent>(this)) {}

Task<> UnlockGrindingActionPopupQueuer::OnEvent(UniqueActionUnlockedEvent event) {
    // Actions without a `Mechanic` unlock without this popup.
    if (_simActionService->GetActionData(event.ActionId)->Mechanic) {
        _popupOpener->QueuePopup(/*priority=*/0, GlobalStrings::Popups::UnlockGrindingActionPopup, /*onTop=*/false,
                                 ScreenEnterAnimationType::None,
                                 std::make_shared<UnlockGrindingActionPopupViewModelData>(event.ActionId));
    }
    return {};
}

} // namespace Duskmere
