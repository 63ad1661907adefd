/*
 * Checks the rules of ordinary days: the turning week, energy refill, shop purchases, tooltips,
 * matching groups and subscriptions. Time moves in two ways here: WaitUntilItIs and SkipDay step
 * the calendar, while LetTimePass and SkipUtc move the clock that energy is reckoned by. Many
 * expectations build on what earlier steps left behind, such as a recorded purchase or spent
 * energy, so the order of calls within a test matters.
 */
#include "RulesTest.h"
#include "characters/clothes/IClothesService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "world/energy/IEnergyService.h"
#include "world/matching/ActionMatchingGroup.h"
#include "world/matching/IActionMatchingService.h"
#include "world/shop/IActionShopService.h"
#include "world/subscriptions/ISubscriptionService.h"

namespace Duskmere {
namespace {

using namespace std::chrono_literals;

class DailyLife : public RulesTest {
protected:
    // False means that the purchase went through but missed its chance of success. A lack of
    // resources is thrown as NotEnoughResourcesException instead.
    bool Buy(std::string_view action, std::string item) {
        bool succeeded = false;
        Get<IActionShopService>().PurchaseItem(Action(action)->ActionId, ActionShopItemId(item), succeeded);
        return succeeded;
    }

    // Returns a reference into Config, so a write through it changes the content that the next
    // StartSession loads. The item must be the _ShopItemID of an existing row, as the found
    // iterator is dereferenced directly.
    Json& ShopRow(std::string_view item) {
        auto& rows = Config["ActionShopItems"];
        return *std::find_if(rows.begin(), rows.end(), [&](const Json& row) { return row["_ShopItemID"] == item; });
    }

    static constexpr char Bakery[] = "GAction_BakeryCounter_Alone";
    static constexpr char Parade[] = "GAction_LanternParade_Alone";
};

TEST_F(DailyLife, SleepingSkipsToTheNextMorningWithOneAnnouncementAndTheWeekWraps) {
    StartSession();
    WaitUntilItIs("SUN Day");
    // Created after the waiting, so that the slots passed on the way to Sunday are not counted.
    Testing::EventRecorder<CalendarChangeNotificationEvent> changes(*Bus);

    Get<ICalendarService>().SkipDay();

    EXPECT_EQ(Now(), "MON Day");
    ASSERT_EQ(changes.Events.size(), 1);
    EXPECT_EQ(changes.Events[0].PrevDayOfWeek, DayOfTheWeek::SUNDAY);
}

TEST_F(DailyLife, EnergyRefillsByWholeIntervalsFromTheSpendAndAlsoWhileAway) {
    StartSession();
    LetTimePass(1h);
    Get<IEnergyService>().ConsumeEnergyPoints(10);

    LetTimePass(45s);
    // One point returns every 20 seconds. The spend at 09:00:00 leaves 30 of 40; by 09:00:45 two
    // intervals have passed, giving 32, with the last addition at 09:00:40 and 15 seconds to go.
    EXPECT_EQ(Held("Energy"), 32);
    EXPECT_EQ(Get<IEnergyService>().SecondsToReplenishEnergyPoint(), 15);
    EXPECT_EQ(SavedText("EnergyServiceData"), R"({"LastEnergyAddition":"2027-01-15T09:00:40Z"})");

    // A clock set back must neither take points away nor grant them.
    Clock->SkipUtc(-24h);
    LetTimePass(1s);
    EXPECT_EQ(Held("Energy"), 32);

    // With the day taken off above, this is 24 hours ahead in all. The 8 lacking points need under
    // three minutes, so the refill stops at its limit of 40, which a gift may exceed.
    Clock->SkipUtc(48h);
    LogInAgain();
    LetTimePass(0s);
    EXPECT_EQ(Held("Energy"), 40);
    Get<IEnergyService>().GiftEnergy(5);
    EXPECT_EQ(Held("Energy"), 45);
}

TEST_F(DailyLife, OnlyTheFirstPurchaseEverInAnActivityIsSureToSucceed) {
    // With a rate of 0, nothing but the first-purchase rule can make the croissant succeed.
    ShopRow("CometCroissant")["_ExtraRewards_SuccessRate"] = 0;
    StartSession();

    // A purchase refused for want of resources does not use up the sure success, which the next
    // line still gets.
    EXPECT_THROW(Buy(Bakery, "MoonBun"), NotEnoughResourcesException);
    EXPECT_TRUE(Buy(Bakery, "CometCroissant"));
    LogInAgain();
    EXPECT_FALSE(Buy(Bakery, "CometCroissant"));
    Buy(Bakery, "DayOldRoll");

    EXPECT_EQ(Held("Coins"), 70);
    // The record names the activity once and no item, so a different item bought there later has
    // no sure success either.
    EXPECT_EQ(SavedText("ActionShopServiceUserData"), R"(["GAction_BakeryCounter_Alone,Grinding"])");
}

TEST_F(DailyLife, TooltipsFollowTheDayAndAlwaysHaveSomethingToSay) {
    StartSession();
    EXPECT_EQ(Action(Parade)->SpecialTooltip(), "Tonight's theme: Cozy");
    std::set<std::string> specials;
    std::set<std::string> themes;
    // Seven skips visit each weekday once, and the sets keep just the distinct texts: 2 for the
    // bakery and 3 for the parade.
    for (int day = 0; day < 7; ++day) {
        specials.insert(Action(Bakery)->SpecialTooltip());
        themes.insert(Action(Parade)->SpecialTooltip());
        Get<ICalendarService>().SkipDay();
    }
    EXPECT_EQ(specials.size(), 2);
    EXPECT_EQ(themes.size(), 3);
}

TEST_F(DailyLife, AMatchNeedsEveryConditionWithinOneRun) {
    StartSession();
    Get<IInventoryService>().AddReward(ResourceReward("OdilesGown", 1), true, {}, {}, {});
    Get<IClothesService>().EquipClothesToCharacter(ClothesId("OdilesGown"), CharacterConstants::MAIN_CHARACTER_ID);
    WaitUntilItIs("SAT Day");

    // Bought before Begin, the croissant does not count towards the run that follows. Bought
    // between Begin and End, it does, and the thread is paid.
    Buy(Parade, "CometCroissant");
    Complete(Parade);
    EXPECT_EQ(Held("StarThread"), 0);

    Begin(Parade);
    Buy(Parade, "CometCroissant");
    Stories->End(false);
    EXPECT_EQ(Held("StarThread"), 1);
}

TEST_F(DailyLife, AGroupLeftArmedByAnAbortedRunDoesNotPayOnAnotherDay) {
    StartSession();
    Begin(Parade);
    Stories->End(true);
    WaitUntilItIs("THU Night");
    // Read after the wait and just before the run, so the difference is that run's pay alone.
    // Anything above 1 would come from the group that the aborted run left armed.
    const int stardust = Held("Stardust");

    Complete(Parade);

    EXPECT_EQ(Held("Stardust"), stardust + 1) << "Only Thursday's consolation prize is due";
}

TEST_F(DailyLife, ASubscriptionIsPaidOnceSurvivesALoginAndEndsOnLeavingItsSlotTheThirdTime) {
    StartSession();
    // Refers to a global constant, so it stays valid when LogInAgain disposes the session.
    const SimActionId& shows = GlobalStrings::GrindingActions::RodaAndChill;
    Get<ISubscriptionService>().PurchaseSubscription(shows);
    EXPECT_THROW(Get<ISubscriptionService>().PurchaseSubscription(shows), InvalidOperationError);
    EXPECT_EQ(Held("Coins"), 70);
    Get<ISubscriptionService>().ConsumeItem(shows, ActionShopItemId("ShowSpaceCourt"));

    LogInAgain();
    EXPECT_EQ(SavedText("SubscriptionServiceUserData"),
              R"([{"GAction_DedirIrere_Alone":{"PurchaseDaySlot":{"Name":"Duskmere"},"RemainingDays":3,)"
              R"("m_ConsumedItemsDuringSubscription":[{"Name":"ShowSpaceCourt"}]}},{"ShowSpaceCourt":1}])");

    // Bought in Monday's Duskmere slot with 3 days. Leaving that slot on Monday and Tuesday uses
    // two, so it is still active in Wednesday's; leaving that one ends it.
    WaitUntilItIs("WED Duskmere");
    EXPECT_TRUE(Get<ISubscriptionService>().IsSubscriptionActive(shows));
    WaitUntilItIs("THU Day");
    // The subscription is gone, but the count of the consumed show outlives it.
    EXPECT_EQ(SavedText("SubscriptionServiceUserData"), R"([{},{"ShowSpaceCourt":1}])");
}

TEST_F(DailyLife, ASubscriptionsItemThatCannotBePaidForIsNotRecorded) {
    StartSession();
    const SimActionId& shows = GlobalStrings::GrindingActions::RodaAndChill;
    const ActionShopItemId tooDear("MoonBun");
    Get<ISubscriptionService>().PurchaseSubscription(shows);

    // Payment has to come before the record, or the throw would leave an unpaid item marked as
    // consumed.
    EXPECT_THROW(Get<ISubscriptionService>().ConsumeItem(shows, tooDear), NotEnoughResourcesException);

    EXPECT_FALSE(Get<ISubscriptionService>().HasItemBeenConsumed(shows, tooDear));
}

} // namespace
} // namespace Duskmere
