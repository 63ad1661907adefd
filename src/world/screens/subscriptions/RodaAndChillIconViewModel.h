#pragma once

#include "databinding/Bindables.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/Namespaces.h"
#include "world/subscriptions/ISubscriptionService.h"

namespace Duskmere {

/// The badge that counts down the days of the streaming subscription.
class RodaAndChillIconViewModel final : public BindableSceneBehaviour, IEventListener<SubscriptionUpdatedEvent> {
public:
    Property<bool> IsSubscriptionActive{this, "IsSubscriptionActive"};
    /// Keeps its last value when the subscription ends.
    Property<int> DaysToExpire{this, "DaysToExpire"};

    static void Describe(TypeBuilder<RodaAndChillIconViewModel>& type);

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
    void OnDestroy() override { _listening = {}; }
    Task<> OnEvent(SubscriptionUpdatedEvent event) override;
    void Refresh();

    Subscription _listening;
    Injected<ISubscriptionService> _subscriptionService;
    Injected<IEventBus> _eventBus;
};

} // namespace Duskmere
