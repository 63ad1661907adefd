/*
 * Drives a contact's sheet through scripted taps on a running game, then checks the view model and
 * what survives a new login. Progress, belongings and damaged files are set up before the game
 * opens, because the sheet is built from them. Some tests walk there from the hub like a player,
 * while others hand OpenView a Request and land on a chosen tab. Sheet and Tab read the screen
 * that is showing, so they need the sheet open first.
 */
#include "CharacterScreensTest.h"
#include "characters/inventory/IInventoryService.h"
#include "characters/screens/sheet/BondLevelUpPopupViewModel.h"
#include "characters/screens/sheet/CharacterViewModel.h"
#include "platform/widgets/graphics/Image.h"
#include "ui/screens/ViewModelBase.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class CharacterSheet : public CharacterScreensTest {
protected:
    static inline const CharacterId Bram{"Bram"};
    static inline const CharacterId Quenna{"Quenna"};

    // The data comes back changeable, so that a test can add a required stat and amount before it
    // opens the view.
    static auto Request(const CharacterId& id, TabSelected tab) {
        const auto data = std::make_shared<CharacterScreenModelData>();
        data->CharacterId = id;
        data->QueuedTab = tab;
        return data;
    }

    CharacterViewModel& Sheet() { return Showing<CharacterViewModel>(); }

    /// The tab buttons that the tab row paints as chosen.
    std::vector<std::string> LitTabs() {
        std::vector<std::string> lit;
        for (const char* name : {"LevelTab", "UnlockTab", "StatsTab", "PowersTab", "BondTab"}) {
            // An unlit button keeps its image at zero alpha, so alpha and not visibility tells
            // them apart. Names come back in the order of the list above.
            if (Sheet().GetNode().FindDescendant(name)->GetComponent<Image>()->GetColor().A > 0) {
                lit.emplace_back(name);
            }
        }
        return lit;
    }
    GeneralCharacterTabBindable& Tab() { return *Sheet().GeneralTab.Get(); }

    /// The amounts, held and needed, that the popup of suggested activities was opened with. It is then closed.
    std::pair<int, int> TakeSuggestion() {
        // The popup has to be up before the scan. Without its data the pair stays 0 and 0, which
        // fails against the amounts the tests expect.
        Play("wait PossibleActionsPopup");
        std::pair<int, int> amounts;
        for (const auto& screen : Get<SceneManager>().FindComponents<ViewModelBase>()) {
            if (const auto* data = dynamic_cast<PossibleActionsPopupViewModelData*>(screen->ScreenData.get())) {
                amounts = {data->Amount, data->NeededAmount};
            }
        }
        // Waiting until it is gone keeps a second call in the same test from reading the first
        // popup's amounts.
        Play("tap CloseButton\nabsent PossibleActionsPopup");
        return amounts;
    }
};

TEST_F(CharacterSheet, ShardsEarnedAtTheBakeryUnlockBram) {
    SetContact("Bram",
               {{"Level", 0}, {"Rank", 0}, {"BondLevel", 0}, {"ShardsAmount", 10}, {"m_Stats", Json::object()}});
    // The shift is opened to every time slot, so that the clock cannot stand between Bram and his
    // shards.
    EditActivity("GAction_BakeryShift_Alone", {{"_GADay_Slot", "Any"}});
    OpenHub();
    Play("tap ContactsWidget\ntap Bram\nwait 10/15");
    EXPECT_FALSE(Tab().OnUnlockPressed->CanExecute());

    // The sheet is not reopened by hand after the shift: it has to come back by itself with the
    // count moved from 10/15 to 15/15.
    Play(R"(tap FindShards
            tap PlayAction
            wait SayDialog
            until FullRewardListView
            tap Continue
            wait 15/15
            tap UnlockContact
            tap ClaimContact
            wait LevelUp)");
    EXPECT_FALSE(Sheet().IsLocked);
    EXPECT_FALSE(Tab().OnUnlockPressed->CanExecute());

    LogInAgain();
    Play("tap ContactsWidget\ntap Bram\nwait LevelUp\nabsent UnlockContact");
    EXPECT_EQ(Characters().GetLevel(Bram), 1);
}

TEST_F(CharacterSheet, AnUnlockWhosePopupCannotOpenIsKeptAndTheMessageSaysSo) {
    // The layout is broken before the game opens, so the unlock itself goes through and just its
    // popup fails. The resulting error is expected and allowed by name.
    DamageAsset("UI/Popups/UnlockContactPopup.xml", AssetDamage::RandomBytes);
    Errors.Allow("UnlockContactPopup");
    SetContact("Bram",
               {{"Level", 0}, {"Rank", 0}, {"BondLevel", 0}, {"ShardsAmount", 15}, {"m_Stats", Json::object()}});
    OpenHub();
    Play("tap ContactsWidget\ntap Bram\nwait 15/15\ntap UnlockContact\nwait This could not open");
    EXPECT_THAT(Shown("texts"), AllOf(Contains(HasSubstr("Nothing you have done is lost")),
                                      Not(Contains(HasSubstr("try again later")))));
    Play("tap OK\nwait LevelUp\nabsent UnlockContact");
    EXPECT_FALSE(Sheet().IsLocked);

    Close();
    Play("tap ContactsWidget\ntap Bram\nwait LevelUp\nabsent UnlockContact");
    EXPECT_EQ(Characters().GetLevel(Bram), 1);
}

TEST_F(CharacterSheet, AContactIsLevelledToTheTopAndStaysThere) {
    Own({{"Coins", 500},
         {"BrassCog", 20},
         {"EmberSeed", 20},
         {"MoonSugar", 20},
         {"TideGlass", 20},
         {"StarThread", 20}});
    OpenHub();
    Play("tap ContactsWidget\ntap Quenna\nwait 20 / 1");
    // Quenna starts at level 1, so four rounds bring her to 5, where the button gives way to the
    // top level text.
    for (int level = 2; level <= 5; ++level) {
        Play("tap LevelUp\nwait Level up!\ntap LevelUpDone");
        EXPECT_EQ(Tab().Level.Get(), level);
    }
    Play("wait Top level\nabsent LevelUp");
    EXPECT_FALSE(Tab().OnLevelUpPressed->CanExecute());

    LogInAgain();
    Play("tap ContactsWidget\ntap Quenna\nwait Top level");
    EXPECT_EQ(Tab().Level.Get(), 5);
    // The price rises by 15 coins a level: 15 + 30 + 45 + 60 = 150, which leaves 350. A level
    // charged twice, or lost at login, would show here.
    EXPECT_EQ(Get<IInventoryService>().GetResourceAmount(ResourceId("Coins")), 500 - 15 - 30 - 45 - 60);
}

TEST_F(CharacterSheet, LevellingUpWaitsForTheMissingItem) {
    OpenView("CharacterView", Request(Quenna, TabSelected::None));
    EXPECT_FALSE(Tab().OnLevelUpPressed->CanExecute());
    Play("tap FindMaterial");
    EXPECT_THAT(TakeSuggestion(), Pair(0, 1));

    // The cog goes straight into the inventory while the sheet stays open, so the command has to
    // notice the change without a reopening.
    Get<IInventoryService>().AddReward(ResourceReward("BrassCog", 1), false, {}, {}, {});
    EXPECT_TRUE(Tab().OnLevelUpPressed->CanExecute());
}

TEST_F(CharacterSheet, AStatAsksForWhatTheRestrictionNeedsOrElseForItsNextLevel) {
    const auto data = Request(Heroine, TabSelected::Stats);
    data->RequiredStat = StatType::SMARTS;
    data->NeededAmount = 30;
    OpenView("CharacterView", data);
    Play("tap RaiseStat");
    EXPECT_THAT(TakeSuggestion(), Pair(3, 30));

    // The request's goal of 30 holds for the required stat. Another stat's plus asks for one more
    // than she has, so 3 held gives 4 needed.
    const auto stats = Tab().Stats.Get();
    (*stats)[1]->OnPlusPressed->Execute();
    EXPECT_THAT(TakeSuggestion(), Pair(3, 4));
    EXPECT_FALSE((*stats)[3]->ShowPlus);
    EXPECT_EQ(Tab().Planets->Count(), 7);

    Play("tap AllStats\nwait Simulation\nwait Being scared, and going anyway.\ntap TopBarBack\nwait AllStats");
}

TEST_F(CharacterSheet, ARequestedTabHoldsForAStrangerAndTheBondTabChangesNothing) {
    OpenView("CharacterView", Request(Bram, TabSelected::Stats));
    // The tap on the bond tab must leave Stats chosen, even after a visit to the full list and
    // back.
    Play("wait Not a contact yet\ntap BondTab\ntap AllStats\nwait Combat\nabsent Simulation\ntap TopBarBack");
    EXPECT_EQ(Sheet().TabTypeSelected.Get(), TabSelected::Stats);

    Play("tap UnlockTab\ntap FindShards");
    EXPECT_THAT(TakeSuggestion(), Pair(0, 15));
}

TEST_F(CharacterSheet, AContactsPowersIncludeHerComboAndExplainThemselves) {
    OpenView("CharacterView", Request(Quenna, TabSelected::Powers));
    // This has to stop the test on failure, since the next line reads the third entry.
    ASSERT_EQ(Tab().Skills->Count(), 3);
    EXPECT_EQ((*Tab().Skills)[2]->SkillId.Get(), SkillId("RushHour0"));
    Play("tap Scorch\nwait SkillDescriptionPopup");
}

TEST_F(CharacterSheet, EveryContactsPowersShowWithoutAFault) {
    OpenHub();
    for (const CharacterId& contact : Characters().GetAllContactIds()) {
        OpenView("CharacterView", Request(contact, TabSelected::Powers));
        EXPECT_GT(Tab().Skills->Count(), 0) << contact;
        Play("tap TopBarBack");
    }
}

TEST_F(CharacterSheet, ABondPastItsTableShowsAFullBarUnderItsOwnTab) {
    // With no further level to measure against, progress is reported as 1, a full bar, and not as
    // a division by a missing goal.
    SetContact("Quenna", {{"BondLevel", 5}});
    OpenView("CharacterView", Request(Quenna, TabSelected::Bond));
    Play("wait Bond level 5");
    EXPECT_EQ(Tab().BondXpProgress.Get(), 1);
    EXPECT_THAT(LitTabs(), ElementsAre("BondTab"));

    // A request can open the bond tab but a tap cannot: after LevelTab, tapping BondTab leaves
    // both the selection and the lit button on Level.
    Play("tap LevelTab\ntap BondTab\nrun 0.1");
    EXPECT_EQ(Sheet().TabTypeSelected.Get(), TabSelected::Level);
    EXPECT_THAT(LitTabs(), ElementsAre("LevelTab"));
}

TEST_F(CharacterSheet, TheBondPopupShowsBothLevels) {
    // The popup is given just the new level, 3, and works out the old one, 2, from it.
    OpenPopup("BondLevelUpPopup", std::make_shared<BondLevelUpPopupViewModelData>(3));
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"2", "3"}));
}

} // namespace
} // namespace Duskmere::Testing
