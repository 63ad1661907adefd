/*
 * Drives the game with scripted taps to check which screens follow a reward, in what order, and
 * what they say. Content edits and completed missions come before the hub is opened, and events
 * sent straight to the event bus then take the place of played activities. The fixture binds a
 * counting store into the engine, so that tests can tell when a review was requested. Several
 * scripts finish by checking that the reward list is absent, which also catches a screen too many.
 */
#include "../city/CityTest.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "characters/rewards/screens/RewardsViewQueuer.h"
#include "characters/rewards/views/MainRewardIconBindable.h"
#include "databinding/contexts/DataContext.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IStoreReview.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

// Counts the requests for review info and answers with whatever Failure holds at that moment, so a
// test can switch the error on or off between two screens. An empty Failure means success.
struct CountingStore final : Object, IStoreReview {
    Task<ReviewInfo> RequestReviewInfo() override {
        ++Requests;
        co_return ReviewInfo{Failure, "ticket"};
    }
    Task<ErrorCode> LaunchReviewFlow(ReviewInfo) override { co_return std::nullopt; }

    int Requests = 0;
    ErrorCode Failure;
};

class RewardScreens : public CityTest {
protected:
    // The earlier Adjust hook is captured before the new one replaces it, and it runs first, so
    // the changes it makes are kept. Store can be captured here because its member initialiser
    // runs before the constructor body.
    RewardScreens() {
        Options.Adjust = [before = Options.Adjust, store = Store](Engine& engine) {
            if (before) {
                before(engine);
            }
            engine.Services().BindInstance(store).As<IStoreReview>();
        };
    }

    /// As if their stories had just been played.
    void Finish(std::initializer_list<std::string_view> actions) {
        // Just the done event is sent, once per action and in the order given, so the screens have
        // to come from whoever listens to it.
        for (const std::string_view action : actions) {
            Get<IEventBus>().DispatchSync(SimActionDoneEvent{{}, Get<ISimActionService>().GetActionData(action)});
        }
    }

    // Announces the rewards for one fixed activity; nothing here adds them to what the player
    // owns. As the source is the same in each call, two calls in a row are expected to share a
    // screen.
    void PayForNap(std::vector<RewardData> rewards) {
        const SimActionId nap("GAction_Nap_Alone", StoryType::GRINDING);
        Get<IEventBus>().DispatchSync(RewardsGivenEvent{{}, nap, std::move(rewards)});
    }

    // Opens one reward screen and closes it again, which gives the game one occasion to ask for a
    // review.
    void ClaimNap() {
        PayForNap({{RewardType::RESOURCES, "Coins", 1, 5}});
        Play("tap Claim\nabsent FullRewardListView");
    }

    std::shared_ptr<CountingStore> Store = std::make_shared<CountingStore>();
};

TEST_F(RewardScreens, AChapterFollowsItsActionAndMissionAndTakesThreePresses) {
    // Of the activities that the mission's end unlocks, the Courier Run alone is announced.
    EditContent("config/GrindingActions.json", [](Json& rows) {
        for (auto row = rows.begin(); row != rows.end();) {
            // A row without _GAUnlockedBy reads as an empty string here and is kept. After an
            // erase the iterator already stands on the next row, so it moves on by itself only for
            // rows that stay.
            const bool isAnother =
                row->value("_GAUnlockedBy", "") == "MothHunt" && (*row)["_GActionID"] != "GAction_CourierRun_Alone";
            row = isAnother ? rows.erase(row) : row + 1;
        }
    });
    CompleteMissions(1);
    OpenHub();
    Finish({"SpecialDelivery"});
    Play("wait Picnic\ntap CloseButton\nwait Bond with Quenna\ntap Claim\nabsent FullRewardListView");
    Finish({"MothHunt"});
    // The chapter's three presses are Open rewards, Claim and Got it. Moon Sugar must be absent
    // before the first press and StoryProgress after it, which shows that the preview gives way to
    // the rewards.
    Play(R"(wait UnlockGrindingActionPopup
            tap CloseButton
            wait Task completed!
            tap Claim
            wait Objective completed!
            wait Moths to a Flame
            tap Claim

            wait Chapter completed!
            wait StoryProgress
            absent Moon Sugar
            tap Open rewards
            wait Moon Sugar
            absent StoryProgress
            tap Claim
            wait New chapter unlocked!
            wait Borrowed Time
            wait CHAPTER 2
            tap Got it
            absent FullRewardListView)");
}

TEST_F(RewardScreens, AShortChapterIsPlayedAndClaimedByTappingAlone) {
    EditContent("config/MainStory.json", [](Json& rows) {
        // The first chapter's second mission moves to the next chapter.
        for (const auto& [key, value] : rows[3].items()) {
            // Rows count from 0, so row 1 is the second mission. It takes over the chapter fields
            // of row 3 and keeps its other fields.
            if (key.starts_with("_Chapter")) {
                rows[1][key] = value;
            }
        }
    });
    OpenHub();
    Play(R"(tap GoOut
            tap YourRoom
            tap PlayAction
            until Task completed!
            tap Claim
            tap Bakery
            tap PlayAction
            until Task completed!
            tap Claim
            wait Objective completed!
            wait Knit Scarf
            tap Claim
            tap Open rewards
            wait Rain Boots
            tap Claim
            wait New chapter unlocked!
            tap Got it
            wait BottomBar)");
}

TEST_F(RewardScreens, TheLastChapterHasNoPreviewAndLeadsToTheBook) {
    CompleteMissions(5);
    EditContent("config/GrindingActions.json", [](Json& rows) {
        for (Json& row : rows) {
            row.erase("_GAUnlockedBy"); // no new activity's popup between the screens
        }
    });
    OpenHub();
    // All three actions are reported at once, so their screens have to wait for each other and are
    // claimed in turn before the objective's screen.
    Finish({"WhatVessalyKept", "LastDeparture", "SixtyMinutes"});
    Play(R"(tap Claim
            run 1
            tap Claim
            run 1
            tap Claim
            wait Objective completed!
            tap Claim
            tap Open rewards
            tap Claim
            wait Book Completed
            tap Claim
            absent FullRewardListView)");
}

TEST_F(RewardScreens, OneSourceGetsOneScreenThatNamesEveryKindOfReward) {
    OpenHub();
    // An empty list of rewards must not open a screen, so half a second later the hub is still the
    // only view.
    PayForNap({});
    Play("run 0.5");
    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView"));

    PayForNap({{RewardType::RESOURCES, "Coins", 1, 1200},
               {RewardType::STATS, "Charm", 1, 2},
               {RewardType::CLOTHES, "KnitScarf", 1, 7}});
    // The game does not run on between the two calls, so these rewards must join the earlier ones
    // from the same nap: six kinds of reward, but one queued view.
    PayForNap({{RewardType::LEVEL_UP_ITEMS, "BrassCog", 1, 3, true},
               {RewardType::SHARDS, "Bram", 1, 4},
               {RewardType::BONDXP, "Quenna", 1, 5}});
    EXPECT_THAT(Get<RewardsViewQueuer>().ViewsToQueue(), ElementsAre("FullRewardListView"));
    Play("wait Task completed!\nrun 1");
    EXPECT_THAT(Get<RewardsViewQueuer>().ViewsToQueue(), IsEmpty());

    EXPECT_THAT(Shown("views"), ElementsAre("MainHubView", "FullRewardListView"));
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"Coins", "+1,200", "Charm", "+2", "Knit Scarf", "Brass Cog", "+3",
                                              "Bram shards", "+4", "Bond with Quenna", "+5"}));
    // The clothes reward carries the number 7, but a piece of clothing is listed by its name
    // alone.
    EXPECT_THAT(Shown("texts"), Not(Contains("+7")));
}

TEST_F(RewardScreens, AMainRewardFollowsItsSourceAndOpensTheListWithItsHint) {
    OpenHub();
    Node& hub = *Get<SceneManager>().FindNode("MainHubView");
    Node& summary = hub.InstantiateChild(*Get<AssetLibrary>().Load<Template>("UI/Rewards/MainReward"));
    // Each call puts a new bindable on the same node, so the checks also notice anything left over
    // from the previous one.
    const auto show = [&](const std::vector<RewardGroupToDisplay>& groups) {
        const auto reward = std::make_shared<MainRewardIconBindable>(groups, true);
        summary.GetComponent<DataContext>()->SetSource(Box(reward));
        return reward;
    };
    const RewardData coins{RewardType::RESOURCES, "Coins", 1, 77};
    const RewardData cogs{RewardType::LEVEL_UP_ITEMS, "BrassCog", 1, 33};

    // MON has no rewards, so the first reward of TUE, the 77 coins, is shown, and More stands for
    // the second.
    show({{"MON", {}}, {"TUE", {coins, cogs}}});
    Play("wait +77\nwait More");
    const auto reward = show({{"MON", {cogs}}}); // For a moment, the type is an item's and the name still "Coins".
    Play("wait +33\nabsent +77\nabsent More");

    // The opened list must show the hint, Look closely, in place of Done!, and closing it must
    // leave the summary at +33.
    reward->SetOnRewardPressed(
        &Get<IScreensNavigationService>(),
        FullRewardListScreenModelData::CreateSimple("Tinker", "Done!", "", "Look closely", {cogs}, false));
    Play("tap ShowRewards\nwait YOU CAN EARN\nwait Look closely\nabsent Done!\ntap Got it\nwait +33");

    // Without a group there is no main reward, and the button that opens the list must go as well.
    show({});
    Play("absent ShowRewards");
}

TEST_F(RewardScreens, ShardsAreCountedTowardsUnlocking) {
    OpenHub();
    auto& characters = Get<ICharactersService>();
    const CharacterId bram("Bram");
    // The shards are added to the character first, and the event then only announces them. The
    // popup must therefore count 3 towards unlocking, not 6.
    characters.AddShards(bram, 3, std::nullopt, std::nullopt);
    PayForNap({{RewardType::SHARDS, "Bram", 1, 3}});
    Play(Format("tap Describe\nwait ShardsDescriptionPopup\nwait 3/{0}", characters.GetShardsNeededToUnlock(bram)));
    Play("tap CloseButton\nabsent ShardsDescriptionPopup\ntap Claim");
}

TEST_F(RewardScreens, AnItemListsTheOwnedCharactersWhoNeedItWithTheHeroineLast) {
    OpenHub();
    auto& characters = Get<ICharactersService>();
    PayForNap({{RewardType::LEVEL_UP_ITEMS, "BrassCog", 1, 3}});
    Play("tap Describe\nwait Needed to level up\nrun 0.5");

    std::vector<std::string> names = Shown("texts");
    const std::string heroine = characters.GetConfiguration(CharacterConstants::MAIN_CHARACTER_ID).Name;
    // Bram passes the filter without being expected below, so the check fails if that name is
    // listed. ElementsAre also holds the order, with the heroine last.
    std::erase_if(names,
                  [&](const std::string& text) { return text != "Quenna" && text != "Bram" && text != heroine; });
    EXPECT_THAT(names, ElementsAre("Quenna", heroine));
}

TEST_F(RewardScreens, AReviewIsAskedForOnlyAfterItsActivityAndOnceAnInterval) {
    EditContent("config/Misc.json", [](Json& rows) {
        for (Json& row : rows) {
            if (row["_ParamName"] == "RatePopup_Action") {
                row["_Value"] = "TheWatch";
            } else if (row["_ParamName"] == "RatePopup_Interval") {
                row["_Value"] = 30; // More milliseconds than 32 bits hold.
            }
        }
    });
    OpenHub();
    ClaimNap();
    EXPECT_EQ(Store->Requests, 0);

    Finish({"TheWatch"});
    Play("tap Claim\nabsent FullRewardListView");
    EXPECT_EQ(Store->Requests, 1);

    // A day has 86,400 seconds. After 29 days the interval of 30 is not over, and 2 more days make
    // 31, so the next claim asks again. A nap is enough for that, because TheWatch was finished
    // earlier.
    Play(Format("skip-clock {0}", 29 * 86400));
    ClaimNap();
    EXPECT_EQ(Store->Requests, 1);

    Play(Format("skip-clock {0}", 2 * 86400));
    ClaimNap();
    EXPECT_EQ(Store->Requests, 2);
}

TEST_F(RewardScreens, AStoreErrorIsReportedAndTheNextScreenAsksAgain) {
    CompleteMissions(3);
    Store->Failure = "StoreNotFound";
    OpenHub();
    ClaimNap();
    EXPECT_THAT(Errors.NotAllowed(), ElementsAre(HasSubstr("Error when requesting App Review: StoreNotFound")));
    // Allowed only after the check above, which looks at the errors that are not allowed.
    Errors.Allow("StoreNotFound");

    Store->Failure.reset();
    ClaimNap();
    // The failed request counts as well. Had the error started the interval, the second screen
    // would not have asked and the count would be 1.
    EXPECT_EQ(Store->Requests, 2);
}

} // namespace
} // namespace Duskmere::Testing
