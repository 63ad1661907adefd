/*
 * Checks the popup that lists ways to earn a stat, a contact's shards or an item, and where its
 * buttons lead. Requests go through RestrictionsUtils::ShowActions with the navigation service,
 * and Titles reads back the cards that result. The last test shows the stat variant in a popup of
 * its own, with one action excluded.
 */
#include "ContactsTest.h"
#include "platform/render/text/RichText.h"
#include "world/screens/possible/PossibleActionsPopups.h"
#include "world/screens/restrictions/RestrictionsUtils.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class PossibleActions : public ContactsTest {
protected:
    // Opens the hub on each call, so content edits and completed missions come before the first
    // use. CourageWithout calls it with the hub already open, so OpenHub has to bear being
    // repeated.
    IScreensNavigationService& Navigation() {
        OpenHub();
        return Get<IScreensNavigationService>();
    }

    void AskForStat(const char* stat, const std::optional<LocationId>& from = std::nullopt) {
        // The last two numbers are the amount owned and the amount needed: 3 and 5 are shown as
        // "3/5".
        RestrictionsUtils::ShowActions(StatType(stat), Navigation(), CharacterConstants::MAIN_CHARACTER_ID, from, 3, 5);
    }

    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        // Both popups are read through RewardingActionsViewModel. Rich text tags are stripped so
        // that matchers such as EndsWith see plain words.
        for (const auto& card : *Showing<RewardingActionsViewModel>().SimActions) {
            titles.push_back(StripRichTags(card->Title.Get()));
        }
        return titles;
    }

    std::vector<std::string> CourageWithout(const char* excluded) {
        OpenHub();
        const auto data = std::make_shared<PossibleStatActionsPopupScreenModelData>();
        data->StatType = StatType("Courage");
        data->SimActionData = Action(excluded);
        OpenPopup("StatPopup", data);
        const auto titles = Titles();
        // The titles are already copied as strings, so the popup can go; the next call then starts
        // without an old StatPopup beneath it.
        Navigation().PopPopup(ScreenExitAnimationType::None);
        return titles;
    }
};

TEST_F(PossibleActions, TheStoryComesFirstAndHiddenActivitiesAreLeftOut) {
    AskForStat("Courage");
    EXPECT_THAT(Titles(), ElementsAre(AllOf(StartsWith("Main Story"), EndsWith("1/2")), EndsWith("Something Sweet")))
        << "bell practice is still hidden";
    Play("wait 3/5");
}

TEST_F(PossibleActions, AContactsStoryShowsNoProgress) {
    // Rewrites the first row so that this story gives Bram's shards once TheWatch is done. It has
    // to happen before Navigation opens the hub.
    EditContent("config/ContactStories.json", [](Json& rows) {
        rows[0].update(
            {{"_A1UnlockedBy", "TheWatch"}, {"_A1Reward_Type", "CharacterShard"}, {"_A1Reward_Name", "Bram"}});
    });
    CompleteMissions(1);
    RestrictionsUtils::ShowActions(CharacterId("Bram"), Navigation(), std::nullopt, 0, 15);
    EXPECT_THAT(Titles(), ElementsAre(AllOf(HasSubstr("Dead Letter"), Not(HasSubstr("/"))), EndsWith("Morning Shift")));
    Play("wait Anima Shards: Bram\nwait You have 0/15");
}

TEST_F(PossibleActions, WithNoWayYetThePlayerIsToldToKeepPlaying) {
    RestrictionsUtils::ShowActions(CharacterId("Ilo"), Navigation(), std::nullopt, 0, 20);
    EXPECT_THAT(Titles(), IsEmpty());
    Play("wait Keep playing to find ways to obtain!");
}

TEST_F(PossibleActions, AnItemIsLookedForInTheShopsToo) {
    CompleteMissions(3); // the stalls open once Sable has been met
    RestrictionsUtils::ShowActions(LevelUpItemId("StarThread"), Navigation(), CharacterId("Quenna"), std::nullopt, 0,
                                   2);
    EXPECT_THAT(Titles(), Contains(EndsWith("Browse the Stalls")));
    Play("wait Star Thread\nwait You have 0/2");
}

TEST_F(PossibleActions, InvitationsAndSubscriptionsOpenTheirPopups) {
    OpenThePicnic();
    AskForStat("Charm");
    Play("tap Go\nwait SubscriptionPopup\ntap CloseButton\ntap Invite\nwait Lamplighter Park");
    // Closing SubscriptionPopup returned to the list, and the invitation opened on top of it, so
    // both names remain.
    EXPECT_THAT(Shown("popups"), ElementsAre("PossibleActionsPopup", "InviteContactPopup"));
}

TEST_F(PossibleActions, PlayingLeadsBackToThePlaceThatAsked) {
    // Passing Park as the origin is what the return is checked against: after the activity the
    // player lands in that location, with the hub still beneath the area view.
    AskForStat("Courage", Park);
    Play("tap PlayAction");
    FinishActivity();
    Play("wait InsideLocationPopup\nwait Lamplighter Park");
    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView", "BoroughAreaView"));
}

TEST_F(PossibleActions, EarningShardsLeadsBackToTheContact) {
    RestrictionsUtils::ShowActions(CharacterId("Bram"), Navigation(), std::nullopt, 0, 15);
    Play("tap WaitForTime\ntap SkipTime\ntap PlayAction");
    FinishActivity();
    Play("wait CharacterView\nwait Bram");
    EXPECT_EQ(Characters().GetShards(CharacterId("Bram")), 5);
}

TEST_F(PossibleActions, ThePopupAboutOneStatLeavesOutTheActionThatAsks) {
    // Registers a bare popup under the name that CourageWithout opens. Leaving out either action
    // leaves the other of the two that the first test lists.
    AddPopup("StatPopup", "<Node><PossibleStatActionsPopupViewModel/></Node>");
    EXPECT_THAT(CourageWithout("TheWatch"), ElementsAre(EndsWith("Something Sweet")));
    EXPECT_THAT(CourageWithout("GAction_BakeryCounter_Alone"), ElementsAre(StartsWith("Main Story")));
}

} // namespace
} // namespace Duskmere::Testing
