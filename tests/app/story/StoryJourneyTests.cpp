#include "app/story/StoryTest.h"

namespace Duskmere::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

using FirstScene = GameTest;
using Stories = StoryTest;

TEST_F(FirstScene, LeadsFromTheTermsToTheHubAndItsRewardIsSaved) {
    Play("tap Accept\nuntil FullRewardListView");
    Close();
    const Json saved = SavedState();
    EXPECT_EQ(saved["CharacterServiceUserData"]["MainHeroine"]["m_Stats"]["Courage"]["Amount"], 4);
    EXPECT_THAT(saved["MissionsUserDataService"].dump(), HasSubstr("TheWatch"));
}

TEST_F(Stories, ATimedChoiceThatRunsOutTakesItsOwnBranch) {
    Begin("SpecialDelivery");
    Play("until The lamppost!\nrun 7");
    EXPECT_EQ(Script().FindBlock("TooSlow")->ExecutionCount(), 0);
    Play("run 1.5");
    EXPECT_EQ(Script().FindBlock("TooSlow")->ExecutionCount(), 1);
    EXPECT_FALSE(MenuDialog::ActiveMenuDialog->IsActive());
}

TEST_F(Stories, AShopRefusesWhatThePlayerCannotAffordAndSellsWhatTheyCan) {
    Begin("GAction_BakeryCounter_Alone");
    const int coins = Held("Coins");
    const int stardust = Held("Stardust");
    Play("until Moon Bun\ntap Moon Bun\nwait You can't afford that");
    EXPECT_THAT(Play("state")["texts"].dump(), Not(HasSubstr("Nebula Tart"))) << "It is sold at weekends";
    EXPECT_EQ(Script().FindBlock("Special")->ExecutionCount(), 0);
    EXPECT_EQ(Held("Stardust"), stardust);

    Play("tap Comet Croissant\nuntil Good hands");
    EXPECT_EQ(Held("Coins"), coins - 15);
    Play("until FullRewardListView");
    EXPECT_EQ(StoriesCompleted, 1);
    EXPECT_THAT(Play("state")["popups"].dump(), Not(HasSubstr("ActionShopPopup")));
}

TEST_F(Stories, OnlyAStoryThatIsPlayedToItsEndCostsEnergy) {
    OpenHub();
    const int energy = Held("Energy");
    Begin("BreadAndAnswers");
    Play("until Option1");
    Close();
    OpenHub();
    EXPECT_EQ(Held("Energy"), energy);

    Begin("BreadAndAnswers");
    Play("until FullRewardListView");
    EXPECT_EQ(Held("Energy"), energy - 3);
}

} // namespace
} // namespace Duskmere::Testing
