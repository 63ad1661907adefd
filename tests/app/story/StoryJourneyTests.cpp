/*
 * Plays stories through the game's own screens and checks what is left behind: saved rewards, the
 * branch taken, the money spent and the energy charged. The tests on FirstScene start with a new
 * player at the terms, while those on Stories put in a flowchart of their own and begin it from
 * the hub. Several close the game halfway and play on, so they also check that progress comes back
 * from the saved state.
 */
#include "app/story/StoryTest.h"

namespace Duskmere::Testing {
namespace {

using testing::Contains;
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

TEST_F(FirstScene, OneWhoLeavesDuringItComesBackToItAndOneWhoFinishedItComesBackToTheCity) {
    Play("tap Accept\nuntil The third bell rang");
    Close();
    Play("wait Gran left me three things");
    EXPECT_THAT(Play("state")["views"], Not(Contains("MainHubView"))) << "The city waits until the scene is over";

    Play("until I'd pictured nursing\nuntil FullRewardListView\ntap Claim\nwait show you round");
    Close();
    Play("wait show you round\nrun 1");
    EXPECT_THAT(Play("state")["texts"].dump(), Not(HasSubstr("Gran left me")));
}

TEST_F(Stories, ATimedChoiceThatRunsOutTakesItsOwnBranch) {
    Tell(R"(<Block name="Start">
              <Say character="Bram" waitForClick="false" fadeWhenDone="false">Quick, which one?</Say>
              <Menu targetBlock="Chosen">This one</Menu><MenuTimer duration="8" targetBlock="TooSlow"/>
            </Block>
            <Block name="Chosen"><EndStory/></Block>
            <Block name="TooSlow"><Say character="Bram">Too slow.</Say><EndStory/></Block>)");
    // The timer lasts 8. After 7 its branch must not have run, and after another 1.5, which makes
    // 8.5, it must have run exactly once.
    Play("wait This one\nrun 7");
    EXPECT_EQ(Script().FindBlock("TooSlow")->ExecutionCount(), 0);
    Play("run 1.5");
    EXPECT_EQ(Script().FindBlock("TooSlow")->ExecutionCount(), 1);
    EXPECT_FALSE(MenuDialog::ActiveMenuDialog->IsActive());
}

TEST_F(Stories, AShopRefusesWhatThePlayerCannotAffordAndSellsWhatTheyCan) {
    Tell(R"(<Block name="Start">
              <ShowActionShop>
                <ActionShopCommandItem itemId="CometCroissant" targetBlock="Bought"/>
                <ActionShopCommandItem itemId="MoonBun" targetBlock="Special"/>
                <ActionShopCommandItem itemId="NebulaTart" targetBlock="Special"/>
              </ShowActionShop>
              <Pause/>
            </Block>
            <Block name="Bought"><Say character="Bram">Paid for.</Say><EndStory/></Block>
            <Block name="Special"><Say character="Bram">Not for sale.</Say><EndStory/></Block>)");
    // Both balances are read before the first tap, so that the later checks compare against them:
    // the refused Moon Bun leaves Stardust as it was, and the Comet Croissant takes 15 from Coins.
    const int coins = Held("Coins");
    const int stardust = Held("Stardust");
    Play("wait Moon Bun\ntap Moon Bun\nwait You can't afford that");
    EXPECT_THAT(Play("state")["texts"].dump(), Not(HasSubstr("Nebula Tart"))) << "It is sold at weekends";
    EXPECT_EQ(Script().FindBlock("Special")->ExecutionCount(), 0);
    EXPECT_EQ(Held("Stardust"), stardust);

    Play("tap Comet Croissant\nuntil Paid for.");
    EXPECT_EQ(Held("Coins"), coins - 15);
    Play("until FullRewardListView");
    EXPECT_EQ(StoriesCompleted, 1);
    EXPECT_THAT(Play("state")["popups"].dump(), Not(HasSubstr("ActionShopPopup")));
}

TEST_F(Stories, OnlyAStoryThatIsPlayedToItsEndCostsEnergy) {
    ReplaceAsset("Narrative/Missions/Bellringer/Chapter1/ThirteenOClock/BreadAndAnswers", R"(<Flowchart>
        <Block name="Start"><Menu targetBlock="End">Go on</Menu></Block><Block name="End"><EndStory/></Block>
        </Flowchart>)");
    // The energy and the action's cost are read from a running game, so the hub opens here, after
    // the asset is replaced and before the story begins.
    OpenHub();
    const int energy = Held("Energy");
    const int cost = Get<ISimActionService>().GetActionData("BreadAndAnswers")->EnergyCost;
    // With a cost of 0 the two checks of the energy below could not tell a charge from none.
    ASSERT_GT(cost, 0);
    Begin("BreadAndAnswers");
    // Stops at the menu, so the game closes before the End block can run, and the energy must be
    // whole when the hub opens again.
    Play("until Option1");
    Close();
    OpenHub();
    EXPECT_EQ(Held("Energy"), energy);

    Begin("BreadAndAnswers");
    Play("until FullRewardListView");
    EXPECT_EQ(Held("Energy"), energy - cost);
}

} // namespace
} // namespace Duskmere::Testing
