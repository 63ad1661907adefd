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
};

TEST_F(TutorialJourney, OnlyTheHighlightedButtonAnswers) {
    ReachTheFirstTutorial();
    ReadTheIntroduction();
    const Json state = Play("run 0.5\nstate");
    std::vector<std::string> reachable;
    for (const Json& target : state["targets"]) {
        reachable.push_back(target["name"]);
    }
    EXPECT_THAT(reachable, ElementsAre("GoToMission"));
}

TEST_F(TutorialJourney, OneThatIsCutShortStartsAgainAndOneThatIsFinishedDoesNot) {
    ReachTheFirstTutorial();
    ReadTheIntroduction();
    Kill();
    EXPECT_THAT(Completed(), IsEmpty());

    ReadTheIntroduction();
    Play("tap GoToMission\ntap PlayAction\nwait SayDialog\nrun 2");
    Kill();
    EXPECT_THAT(Completed(), ElementsAre("FirstMission"));

    Play("tap GoOut\nrun 1\nabsent Got it\ntap GoToMission\nwait PlayAction");
}

} // namespace
} // namespace Duskmere::Testing
