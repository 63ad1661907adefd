/*
 * Keeps a badge's subscription state current by reading the subscription service at start and
 * again after each update event for its own action.
 */
#include "world/screens/subscriptions/RodaAndChillIconViewModel.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

using GlobalStrings::GrindingActions::RodaAndChill;

void RodaAndChillIconViewModel::Describe(TypeBuilder<RodaAndChillIconViewModel>& type) {
    using Self = RodaAndChillIconViewModel;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::IsSubscriptionActive, &Self::DaysToExpire>();
    type.Inject<&Self::_subscriptionService, &Self::_eventBus>();
}

void RodaAndChillIconViewModel::OnCreate() {
    // The subscription lasts as long as _listening holds it; OnDestroy clears it.
    _listening = _eventBus->Subscribe<SubscriptionUpdatedEvent>(this);
}

Task<> RodaAndChillIconViewModel::OnEvent(SubscriptionUpdatedEvent event) {
    if (event.ActionId == RodaAndChill) {
        Refresh();
    }
    return {};
}

void RodaAndChillIconViewModel::Refresh() {
    IsSubscriptionActive = _subscriptionService->IsSubscriptionActive(RodaAndChill);
    // Tests the value just set, so days are requested only for an active subscription.
    if (IsSubscriptionActive) {
        DaysToExpire = _subscriptionService->GetDaysToExpire(RodaAndChill);
    }
}

} // namespace Duskmere
