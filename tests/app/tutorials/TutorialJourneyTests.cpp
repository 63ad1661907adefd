/*
 * Walks a new player through the three tutorials by tapping what they ask for, and checks which
 * taps are open at each step and which tutorials are saved as completed. The helpers for reaching
 * and reading the first tutorial are called in that order, and again after a kill to show that it
 * starts over. Completed reads the saved state and not the running game.
 */
#include "support/app/GameTest.h"

namespace Duskmere::Testing {
namespace {

using namespace Platform;
using namespace testing;

class TutorialJourney : public GameTest {
protected:
    void ReachTheFirstTutorial() { Play("tap Accept\nuntil FullRewardListView\ntap Claim"); }
    void ReadTheIntroduction() { Play("wait show you round\ntap Got it\ntap Got it\ntap Got it\nwait Tap Go"); }
    Json Completed() const { return SavedState()["TutorialManagerUserData"]; }

    // Compares the whole list of tap targets, so one more reachable button fails the test just as
    // a missing one does. The pause of 0.5 comes first so that the screen can settle.
    void ExpectOnlyThisAnswers(const std::string& button) {
        const Json state = Play("run 0.5\nstate");
        std::vector<std::string> reachable;
        for (const Json& target : state["targets"]) {
            reachable.push_back(target["name"]);
        }
        EXPECT_THAT(reachable, ElementsAre(button));
    }
};

TEST_F(TutorialJourney, AllThreeHoldBackEveryOtherTap) {
    const std::string next = "Tutorial_Popup_Button_Next";
    ReachTheFirstTutorial();
    ReadTheIntroduction();
    ExpectOnlyThisAnswers("GoToMission");
    Play("tap GoToMission");
    ExpectOnlyThisAnswers("PlayAction");
    Play("tap PlayAction\nuntil FullRewardListView\ntap Claim\nwait Objective completed!\ntap Claim");

    Play("wait from Bram's counter\ntap Got it\nuntil Treats cost coins");
    ExpectOnlyThisAnswers(next);
    Play(R"(tap Got it
            tap Got it
            tap Day-Old Roll
            until FullRewardListView
            tap Claim
            tap GoToMission
            tap WaitForTime
            tap SkipTime
            tap PlayAction
            until FullRewardListView
            wait UnlockGrindingActionPopup
            tap CloseButton
            tap Claim
            tap GoToMission
            tap PlayAction
            until ChooseTeam
            tap ChooseTeam
            tap ConfirmTeam
            tap Fight
            wait How tiresome
            tap Got it)");
    ExpectOnlyThisAnswers(next);
    Play("tap Got it\ntap Skill1\nrun 2");
    // The order counts here: the tutorials are saved in the order in which they were finished.
    EXPECT_THAT(Completed(), ElementsAre("FirstMission", "FirstShop", "FirstBattle"));
}

TEST_F(TutorialJourney, OneThatIsCutShortStartsAgainAndOneThatIsFinishedDoesNot) {
    ReachTheFirstTutorial();
    ReadTheIntroduction();
    Kill();
    EXPECT_THAT(Completed(), IsEmpty());

    // The first one lasts the bakery's scene, so that the city stays closed until Bram and Quenna are met.
    ReadTheIntroduction();
    // Killed in the middle of the scene, after the action has started but before its rewards, the
    // tutorial must still count as unfinished.
    Play("tap GoToMission\ntap PlayAction\nwait SayDialog\nrun 2");
    Kill();
    EXPECT_THAT(Completed(), IsEmpty());

    ReadTheIntroduction();
    // The same taps as before, but now carried on to the rewards, which is where the first
    // tutorial is saved as completed.
    Play("tap GoToMission\ntap PlayAction\nuntil FullRewardListView");
    Kill();
    EXPECT_THAT(Completed(), ElementsAre("FirstMission"));

    Play("wait from Bram's counter");
    EXPECT_THAT(Play("state")["texts"], Not(Contains(HasSubstr("show you round"))));
}

TEST_F(TutorialJourney, OnesSavedAsTheValuesOfAnObjectCountAsCompleted) {
    SkipTerms();
    EditContent("new-player.json", [](Json& player) {
        // The names are the values here, and the keys are arbitrary. After loading and closing,
        // the saved state must list the three values in the same order.
        player["TutorialManagerUserData"] = {{"a", "FirstMission"}, {"b", "FirstShop"}, {"c", "FirstBattle"}};
    });
    Play("wait MainHubView\nabsent SplashCanvas");
    Close();
    EXPECT_THAT(Completed(), ElementsAre("FirstMission", "FirstShop", "FirstBattle"));
}

} // namespace
} // namespace Duskmere::Testing
