/*
 * Listens for subscription updates and turns those that report an expiry into a popup queued on
 * the hub. The popup's data carries the activity and the dorm location.
 */
#include "world/subscriptions/SubscriptionExpiredPopupQueuer.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

SubscriptionExpiredPopupQueuer::SubscriptionExpiredPopupQueuer(Handle<IEventBus> eventBus,
                                                               Handle<MainHubPopupOpener> popupOpener)
    : _popupOpener(std::move(popupOpener)), _listening(eventBus->Subscribe<SubscriptionUpdatedEvent>(this)) {}

Task<> SubscriptionExpiredPopupQueuer::OnEvent(SubscriptionUpdatedEvent event) {
    // Purchases and ordinary calendar changes raise the same event with `IsExpired` false, and
    // they must not open a popup.
    if (event.IsExpired) {
        const auto data =
            std::make_shared<SubscriptionExpirationPopupViewModelData>(event.ActionId, GlobalStrings::Locations::DORM);
        // Queued before the signal below, so that the popup is already there when the hub looks.
        _popupOpener->QueuePopup(0, GlobalStrings::Popups::SubscriptionExpirationPopup, false,
                                 ScreenEnterAnimationType::None, data);
        // The player may have slept it away on the hub, which otherwise looks only when it is uncovered.
        _popupOpener->ScreenQueued.Raise();
    }
    return {};
}

} // namespace Duskmere
