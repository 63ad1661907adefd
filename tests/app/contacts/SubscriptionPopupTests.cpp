/*
 * Follows a television subscription from purchase through use and expiry to renewal, then checks a
 * price out of reach and one that is not configured. GoToTelevision reaches the popup by way of
 * the player's room, and Coins and CanBuy read the outcome. Content edits come before it, because
 * it opens the hub.
 */
#include "ContactsTest.h"
#include "characters/inventory/IInventoryService.h"
#include "world/screens/subscriptions/SubscriptionPopups.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class Subscribing : public ContactsTest {
protected:
    void GoToTelevision() {
        OpenHub();
        Play("tap GoOut\ntap YourRoom\ntap OpenAction\nwait SubscriptionPopup");
    }
    int Coins() { return Get<IInventoryService>().GetResourceAmount(ResourceId("Coins")); }
    bool CanBuy() { return Showing<SubscriptionPopupViewModel>().OnBuyButtonPressed->CanExecute(); }
};

TEST_F(Subscribing, ASubscriptionIsBoughtUsedRunsOutAndIsRenewed) {
    // A day is used up whenever the time slot of the purchase ends, so it is bought in the morning.
    OpenHub();
    Sleep();
    GoToTelevision();
    Play("wait 3 days of shows, today counted\nabsent Watch\ntap BuySubscription\nwait 3 days left\nabsent "
         "BuySubscription");
    EXPECT_EQ(Coins(), 70);
    EXPECT_FALSE(CanBuy());

    LogInAgain();
    Play("wait 3 days left");
    GoToTelevision();
    Play("tap Watch\nwait SayDialog\nuntil ShopItem\ntap ShopItem");
    FinishActivity();

    LogInAgain();
    Play("wait 2 days left");
    // Two sleeps take the count from 2 to 1, since a day is used up when the purchase's time slot
    // ends, not with each sleep.
    Sleep();
    Sleep();
    Play("wait 1 day left");
    Sleep();
    Play("wait Your days of Roda & Chill are up. Renew to keep watching.\nabsent SubscriptionBadge");
    Play("tap Renew\nwait BuySubscription");
    EXPECT_THAT(Shown("popups"), ElementsAre("SubscriptionPopup"));

    LogInAgain();
    Play("absent SubscriptionBadge");
    GoToTelevision();
    Play("tap BuySubscription\nwait 3 days left");
    EXPECT_EQ(Coins(), 40);
}

TEST_F(Subscribing, APriceThatCannotBePaidShowsButDisablesBuying) {
    // One coin too many: the first test is left with 70 coins after one purchase and 40 after two,
    // so a purchase costs 30 and the start is 100.
    EditContent("config/Subscriptions.json", [](Json& rows) { rows[0]["_GAPrice_Amount"] = 101; });
    GoToTelevision();
    Play("wait 101");
    EXPECT_FALSE(CanBuy());
}

TEST_F(Subscribing, WithoutAConfiguredPriceNothingIsOnSale) {
    EditContent("config/Subscriptions.json", [](Json& rows) { rows = Json::array(); });
    // Our own backend refuses such content; one elsewhere may serve it.
    ServeContentUnchecked();
    GoToTelevision();
    Play("wait NotOnSale\nabsent Terms");
    EXPECT_FALSE(CanBuy());
}

} // namespace
} // namespace Duskmere::Testing
