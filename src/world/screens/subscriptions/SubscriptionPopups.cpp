/*
 * Runs two popups: one sells a subscription and plays its activity, the other leads from an
 * expired subscription to the first. The first loads its activity in OnStart, and Refresh then
 * copies the service's state into the properties, both at start and after each purchase. The
 * second prepares the first one's screen data in OnCreate and passes it on after closing itself.
 */
#include "world/screens/subscriptions/SubscriptionPopups.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/screens/WorldScreenData.h"
#include "world/subscriptions/ISubscriptionService.h"

namespace Duskmere {

void SubscriptionPopupViewModel::Describe(TypeBuilder<SubscriptionPopupViewModel>& type) {
    using Self = SubscriptionPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::ActionName, &Self::IsSubscriptionActive, &Self::DaysToExpire, &Self::Items,
                    &Self::AreAllItemsConsumed, &Self::OnBuyButtonPressed, &Self::HasPrice, &Self::SubscriptionPrice,
                    &Self::SubscriptionCurrency, &Self::Activity>();
    type.Inject<&Self::_container, &Self::_subscriptionService, &Self::_simActionService>();
}

void SubscriptionPopupViewModel::OnStart() {
    // Must come first: the card, Refresh and the command callbacks all read _activity.
    _activity = GetScreenData<SubscriptionPopupViewModelData>()->GrindingActionData;
    const auto card = _container->Create<SimActionCardBindable>(_activity, std::string());
    card->OnButtonPressed = MakeCommand(this, [this] { return Play(); }, [this] { return CanPlay(); });
    Activity = card;
    Refresh();
}

void SubscriptionPopupViewModel::OnDestroy() {
    // There is no card to dispose of if the popup is destroyed before OnStart has run.
    if (Activity.Get()) {
        Activity->Dispose();
    }
}

void SubscriptionPopupViewModel::Refresh() {
    ActionName = _activity->Name;
    IsSubscriptionActive = _subscriptionService->IsSubscriptionActive(_activity->ActionId);
    DaysToExpire = _subscriptionService->GetDaysToExpire(_activity->ActionId);
    // While a subscription is active, the price properties and _isAffordable keep their old
    // values, and CanBuy is false because of IsSubscriptionActive.
    if (!IsSubscriptionActive) {
        RefreshOffer();
    }
    Items->Clear();
    AreAllItemsConsumed = true;
}

void SubscriptionPopupViewModel::RefreshOffer() {
    const auto cost = _subscriptionService->GetSubscriptionCost(_activity->ActionId);
    // A null cost and an empty one differ. Both make HasPrice false, but an empty cost can still
    // be bought if the service allows it, while a null one makes _isAffordable false.
    HasPrice = cost && cost->Count() > 0;
    if (HasPrice) {
        const auto& [currency, amount] = cost->First();
        SubscriptionCurrency = ResourceId(currency);
        SubscriptionPrice = static_cast<int>(amount);
    }
    _isAffordable = cost && _subscriptionService->CanSubscriptionBePurchased(_activity->ActionId);
}

void SubscriptionPopupViewModel::Buy() {
    _subscriptionService->PurchaseSubscription(_activity->ActionId);
    Refresh();
}

bool SubscriptionPopupViewModel::CanPlay() const {
    // Asks the service again instead of reading the property, so a subscription that ended after
    // the last Refresh no longer allows play.
    return _subscriptionService->IsSubscriptionActive(_activity->ActionId) &&
           Activity->AreAllRestrictionsFulfilled.Get();
}

Task<> SubscriptionPopupViewModel::Play() {
    return _simActionService->PlaySimAction(_activity->ActionId,
                                            GetScreenData<SubscriptionPopupViewModelData>()->LocationId,
                                            ISimActionService::OwnEnergyCost, nullptr);
}

void SubscriptionExpirationPopupViewModel::Describe(TypeBuilder<SubscriptionExpirationPopupViewModel>& type) {
    using Self = SubscriptionExpirationPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::ActionName, &Self::OnGoButtonPressed>();
    type.Inject<&Self::_screensNavigationService, &Self::_simActionService>();
}

void SubscriptionExpirationPopupViewModel::OnCreate() {
    const auto data = GetScreenData<SubscriptionExpirationPopupViewModelData>();
    const auto activity = _simActionService->GetActionData(data->SimActionId);
    ActionName = activity->Name;
    _renewal = std::make_shared<SubscriptionPopupViewModelData>(activity, data->LocationId);
}

void SubscriptionExpirationPopupViewModel::OfferRenewal() {
    const Handle<IScreensNavigationService> navigation = _screensNavigationService;
    // The callback holds copies of the navigation handle and the renewal data rather than this, so
    // it does not depend on the popup that is being closed. Pushing from the callback keeps the
    // order: this popup closes first, then the other opens.
    navigation->PopPopup(ScreenExitAnimationType::None, [navigation, renewal = _renewal] {
        navigation->PushPopup(GlobalStrings::Popups::SubscriptionPopup, /*onTop=*/true, ScreenEnterAnimationType::None,
                              renewal);
    });
}

} // namespace Duskmere
