/*
 * Follows missions through the story tabs: their new marks, the chapter's cards and pins, the
 * route to a mission's place, and what is left when the stories end. The screen tests choose how
 * far the player is with CompleteMissions, open the hub and read what is shown. The header tests
 * call the factories of StoryTabProgressBindable with the services instead, and the toast test
 * drives the event bus and the queuer by hand.
 */
#include "CityTest.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "story/screens/MissionQueuers.h"
#include "story/screens/StoryTabProgressBindable.h"
#include "story/screens/StoryTabs.h"
#include "ui/hubqueue/MainHubPopupOpener.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;
using StoryTabs = CityTest;

TEST_F(StoryTabs, AMissionIsNewUntilItsTabHasBeenOpened) {
    OpenHub();
    // The hub's mark goes as soon as the tab is opened, but NEW stays for that first visit and is
    // gone only on the second.
    Play(R"(wait NewMission
            tap Story
            wait NEW
            absent NewMission
            tap Home
            tap Story
            wait Thirteen O'Clock 1/2
            absent NEW)");
}

TEST_F(StoryTabs, AMissionOnceAPartOfItIsPlayedIsNoLongerNew) {
    OpenHub();
    // The Story tab is never tapped here, so playing the first step must clear both marks by
    // itself.
    Play(R"(tap GoOut
            wait NEW
            tap YourRoom
            tap PlayAction
            wait SayDialog
            until FullRewardListView
            tap Claim
            absent FullRewardListView
            wait Thirteen O'Clock 2/2
            absent NEW
            absent NewMission)");
}

TEST_F(StoryTabs, ShowTheChapterWithItsPinsAndOnlyWhatIsLeftToPlay) {
    CompleteMissions(1);
    OpenHub();
    Play("tap Play");
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"The Third Bell", "Moths to a Flame 1/2", "Join Quenna's round",
                                              "Lamplighter Park", "Night"}));
    const auto tab = Get<SceneManager>().FindComponent<MainStoryTabViewModel>();
    // One of the chapter's two missions is done: the cards keep only the one left, while the pins
    // below show both, the completed one first.
    EXPECT_EQ(tab->MissionCards->ItemCount(), 1U);
    EXPECT_THAT(std::vector(tab->MissionPins->begin(), tab->MissionPins->end()),
                ElementsAre(Pointee(testing::Property(&MissionPinBindable::IsCompleted, true)),
                            Pointee(testing::Property(&MissionPinBindable::IsCompleted, false))));

    Play("tap GoToMission\nwait InsideLocationPopup");
    // The popup opens over the story tabs, which stay beneath it. In the next test the mission
    // lies in the room, and the tabs must have been left.
    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView", "StoryTabsView"));
}

TEST_F(StoryTabs, AMissionInTheRoomLeadsHomeFirst) {
    OpenHub();
    Play("tap Play\ntap GoToMission\nwait InsideLocationPopup");
    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView"));
}

TEST_F(StoryTabs, AfterTheLastChapterOnlyTheContactsHaveStories) {
    // Six missions are the whole main story, with its three chapters and both books.
    CompleteMissions(6);
    OpenHub();
    // The end of the story has two wordings, one while contacts have stories left and one when
    // none has. This test and the next expect opposite ones.
    Play(R"(tap Story
            wait EndOfContentPopup
            tap Keep exploring
            wait still to tell
            absent every friend's story
            tap ContactStoriesTab
            wait Return to Sender 1/3
            tap Home
            tap GoOut
            wait NoMissions)");
}

TEST_F(StoryTabs, OnceEveryStoryIsOverTheEndPointsNowhere) {
    CompleteMissions(6);
    EditContent("new-player.json",
                [](Json& player) { player["MissionsUserDataService"][2].push_back("ReturnToSender,Companion"); });
    OpenHub();
    Play(R"(tap Story
            wait EndOfContentPopup
            tap Keep exploring
            wait every friend's story
            absent still to tell)");
}

TEST_F(StoryTabs, AHeaderCountsChaptersFromOneAndNeedsAnAvailableMission) {
    EditContent("config/MainStory.json", [](Json& rows) {
        for (Json& row : rows) {
            // Rows without the column must be skipped, since indexing would add a null to them and
            // get<int> throws on null.
            if (row.contains("_ChapterN")) {
                // With each number lowered by one, the header must still call Chapter1 the first,
                // as "1/2".
                row["_ChapterN"] = row["_ChapterN"].get<int>() - 1;
            }
        }
    });
    // Raises what Quenna's story asks for, so that no mission of hers is available and the factory
    // below has to throw.
    EditContent("config/ContactStories.json", [](Json& rows) { rows[0]["_MRestr_Amount"] = 5; });
    CompleteMissions(1);
    OpenHub();
    const auto header =
        StoryTabProgressBindable::CreateFromChapter(ChapterId("Chapter1", StoryType::MAIN), Get<ICampaignService>());
    EXPECT_EQ(header->ProgressInfo.Get(), "CHAPTER <color=#FFBC4A>1/2</color> \"The Third Bell\"");
    EXPECT_EQ(header->ProgressAmount.Get(), 0.5F);

    const StoryVolumeId quenna("Quenna", StoryType::COMPANION);
    EXPECT_THAT([&] { StoryTabProgressBindable::CreateFromCharacter(quenna, Get<IContactsStoriesService>()); },
                ThrowsMessage<Error>(StrEq("Could not find contact story progress for Quenna")));
}

TEST_F(StoryTabs, AContactStoryHeaderShowsWhoseStoryItIs) {
    OpenHub();
    const auto& contacts = Get<IContactsStoriesService>();
    const MissionId returnToSender("ReturnToSender", StoryType::COMPANION);
    EXPECT_EQ(StoryTabProgressBindable::CreateFromMission(returnToSender, contacts)->CharacterId.Get(),
              CharacterId("Quenna"));
    const MissionId thirteenOClock("ThirteenOClock", StoryType::MAIN);
    const auto main = StoryTabProgressBindable::CreateFromMission(thirteenOClock, Get<ICampaignService>());
    // The main story belongs to no contact, so its header carries an id with an empty name instead
    // of failing.
    EXPECT_TRUE(main->CharacterId.Get().Name().empty());
}

TEST_F(StoryTabs, AStepBecomesAToastOnlyForWhoeverHandsItToTheQueuer) {
    OpenHub();
    const UniqueActionCompletedEvent step{.MissionId = MissionId("ThirteenOClock", StoryType::MAIN),
                                          .ActionId = SimActionId("TheWatch", StoryType::MAIN)};
    Get<IEventBus>().DispatchSync(step);
    // Pushes out whatever is queued before looking, so a toast made by the event alone would be
    // caught here.
    Get<MainHubPopupOpener>().PushAllToasts();
    EXPECT_THAT(Shown("texts"), Not(Contains("Wind Odile's watch")));

    // The same step handed straight to the queuer must now give a toast with the mission's name
    // and the step's title.
    Get<MissionActionsPopupQueuer>().OnEvent(step).Forget();
    Get<MainHubPopupOpener>().PushAllToasts();
    Play("wait Thirteen O'Clock\nwait Wind Odile's watch");
}

} // namespace
} // namespace Duskmere::Testing
