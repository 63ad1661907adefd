#pragma once

#include "ui/screens/ViewModelBase.h"
#include "world/screens/actions/SimActionCardBindable.h"
#include "world/shop/popup/ActionShopItemBindable.h"

namespace Platform {
class Container;
}

namespace Duskmere {

class ISimActionService;
class ISubscriptionService;

/// Sells the subscription to an activity and, while it runs, lets the player play the activity.
class SubscriptionPopupViewModel final : public ViewModelBase {
public:
    Property<std::string> ActionName{this, "ActionName"};
    Property<bool> IsSubscriptionActive{this, "IsSubscriptionActive"};
    /// Without a subscription, how long a new one would last.
    Property<int> DaysToExpire{this, "DaysToExpire"};
    /// Episodes are chosen in the activity's story, so the popup lists none.
    ListProperty<std::shared_ptr<SubscriptionActionShopItemBindable>> Items{this, "Items"};
    Property<bool> AreAllItemsConsumed{this, "AreAllItemsConsumed"};
    CommandProperty OnBuyButtonPressed{this, "OnBuyButtonPressed", &SubscriptionPopupViewModel::Buy,
                                       &SubscriptionPopupViewModel::CanBuy};
    /// False when no subscription is on sale.
    Property<bool> HasPrice{this, "HasPrice"};
    Property<int> SubscriptionPrice{this, "SubscriptionPrice"};
    Property<std::optional<ResourceId>> SubscriptionCurrency{this, "SubscriptionCurrency"};
    /// Its button plays the activity.
    Property<std::shared_ptr<SimActionCardBindable>> Activity{this, "Activity"};

    static void Describe(TypeBuilder<SubscriptionPopupViewModel>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Refresh();
    void RefreshOffer();
    void Buy();
    bool CanBuy() const { return _isAffordable && !IsSubscriptionActive.Get(); }
    Task<> Play();
    bool CanPlay() const;

    Handle<const SimActionData> _activity;
    bool _isAffordable = false;

    Injected<Container> _container;
    Injected<ISubscriptionService> _subscriptionService;
    Injected<ISimActionService> _simActionService;
};

/// Says that a subscription has run out, and leads to its renewal.
class SubscriptionExpirationPopupViewModel final : public ViewModelBase {
public:
    Property<std::string> ActionName{this, "ActionName"};
    CommandProperty OnGoButtonPressed{this, "OnGoButtonPressed", &SubscriptionExpirationPopupViewModel::OfferRenewal};

    static void Describe(TypeBuilder<SubscriptionExpirationPopupViewModel>& type);

private:
    void OnCreate() override;
    void OfferRenewal();

    ScreenDataPtr _renewal;

    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<ISimActionService> _simActionService;
};

} // namespace Duskmere
