#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Roles.h"
#include "story/missions/MissionEvents.h"
#include "ui/hubqueue/MainHubQueuers.h"

namespace Duskmere {

class ICampaignService;
class ISimActionService;
class MainHubPopupOpener;

/// Turns a story step that opens or ends into a toast on the hub. It does not listen by itself, because the reward
/// screens and the story button's badge already tell the player.
class MissionActionsPopupQueuer final : public Object,
                                        public IMainHubToastQueuer,
                                        public IEventListener<UniqueActionUnlockedEvent>,
                                        public IEventListener<UniqueActionCompletedEvent>,
                                        public IDisposable {
public:
    MissionActionsPopupQueuer(Handle<MainHubPopupOpener> popupOpener, Handle<ICampaignService> campaignService,
                              Handle<ISimActionService> simActionService);

    /// Its toasts are queued as the events arrive.
    void QueueToasts() override {}
    Task<> OnEvent(UniqueActionUnlockedEvent event) override;
    Task<> OnEvent(UniqueActionCompletedEvent event) override;
    void Dispose() override;

private:
    void QueueToast(const std::optional<MissionId>& missionId, const SimActionId& actionId);

    Handle<MainHubPopupOpener> _popupOpener;
    Handle<ICampaignService> _campaignService;
    Handle<ISimActionService> _simActionService;
};

/// Has the hub announce a repeatable activity that the story has just unlocked.
class UnlockGrindingActionPopupQueuer final : public Object,
                                              public IDisposable,
                                              IEventListener<UniqueActionUnlockedEvent> {
public:
    UnlockGrindingActionPopupQueuer(Handle<IEventBus> eventBus, Handle<MainHubPopupOpener> popupOpener,
                                    Handle<ISimActionService> simActionService);

    void Dispose() override { _listening.Reset(); }

private:
    Task<> OnEvent(UniqueActionUnlockedEvent event) override;

    Handle<MainHubPopupOpener> _popupOpener;
    Handle<ISimActionService> _simActionService;
    Subscription _listening;
};

} // namespace Duskmere
