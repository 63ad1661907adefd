/*
 * Connects the event bus to the hub's popup queue for as long as its subscription to the bus is
 * held, from construction until `Dispose`.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Roles.h"
#include "world/subscriptions/ISubscriptionService.h"

namespace Duskmere {

class MainHubPopupOpener;

/// Has the hub offer to renew each subscription that runs out.
class SubscriptionExpiredPopupQueuer final : public Object,
                                             public IDisposable,
                                             IEventListener<SubscriptionUpdatedEvent> {
public:
    SubscriptionExpiredPopupQueuer(Handle<IEventBus> eventBus, Handle<MainHubPopupOpener> popupOpener);

    void Dispose() override { _listening.Reset(); }

private:
    Task<> OnEvent(SubscriptionUpdatedEvent event) override;

    Handle<MainHubPopupOpener> _popupOpener;
    // Declared after `_popupOpener`, so the opener is in place before the first event can arrive.
    Subscription _listening;
};

} // namespace Duskmere
