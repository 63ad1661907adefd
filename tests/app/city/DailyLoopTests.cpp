/*
 * Plays the daily round as a player would, by tapping from the hub to a mission, through its
 * dialog to the rewards and on to whatever comes next. The scripts run in order, so each wait or
 * absent holds back the next tap until the screen is ready for it. Content and player edits come
 * before OpenHub.
 */
#include "CityTest.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;
using DailyLoop = CityTest;

TEST_F(DailyLoop, AWholeMissionIsPlayedByTapping) {
    OpenHub();
    // The second step also ends the mission, so two reward lists follow each other. The task's
    // list must be gone and the objective's showing before the second Claim, or both taps could
    // land on the same list.
    Play(R"(tap Play
            tap GoToMission
            tap PlayAction
            wait SayDialog
            until FullRewardListView
            tap Claim
            absent FullRewardListView

            wait Thirteen O'Clock 2/2
            tap Bakery
            wait Main Story |  Thirteen O'Clock 2/2
            tap PlayAction
            wait SayDialog
            until FullRewardListView
            wait Task completed!
            tap Claim
            wait Objective completed!
            absent Task completed!
            tap Claim
            absent FullRewardListView

            wait Moths to a Flame 1/2
            wait NewMission)");
    EXPECT_LT(Get<IEnergyService>().CurrentEnergyPoints(), Get<IEnergyService>().MaxEnergyPoints());
}

TEST_F(DailyLoop, ANewlyUnlockedActivityIsAnnouncedAndLeadsToItsPlace) {
    EditContent("config/GrindingActions.json", [](Json& rows) {
        for (Json& row : rows) {
            if (row["_GActionID"] == "GAction_CourierRun_Alone") {
                // Ties the activity to a step of the main story, so the one action played below is
                // enough to unlock it.
                row["_GAUnlockedBy"] = "TheWatch";
            }
        }
    });
    OpenHub();
    Play(R"(tap GoOut
            tap YourRoom
            tap PlayAction
            until UnlockGrindingActionPopup
            wait Courier Run
            tap Take me there
            wait Lamplighter Park
            wait PlayAction)");
    // An exact match: the announcement must have closed itself, leaving only the place it led to.
    EXPECT_THAT(Shown("popups"), ElementsAre("InsideLocationPopup"));

    // The story's own rewards wait beneath.
    Play(R"(tap CloseButton
            tap Claim
            absent FullRewardListView
            wait BottomBar)");
}

TEST_F(DailyLoop, ACardLeadsToItsRewardsAndToWhatItAsksFor) {
    // With two missions done the next one is Overdue, whose card supplies the "Show me" button
    // that this route needs.
    CompleteMissions(2);
    OpenHub();
    Play(R"(tap Play
            tap ShowRewards
            wait FullRewardListView
            tap Continue
            absent FullRewardListView
            tap GoToMission
            tap Show me
            wait CharacterView
            tap TopBarBack
            wait InsideLocationPopup)");
}

} // namespace
} // namespace Duskmere::Testing
