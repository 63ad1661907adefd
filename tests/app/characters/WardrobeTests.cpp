/*
 * Dresses the heroine through the wardrobe's own buttons and compares three views of the result:
 * the clothes service, the avatar in the scene and the saved state. Tapping a piece puts it on for
 * trial, saving makes it the outfit to return to, and both undoing and leaving go back to the last
 * save. Belongings and catalogue edits come before the game opens, while event recorders are added
 * after it, since they need its event bus. The parameterised suite loads an outfit saved under an
 * older catalogue and checks that bonuses follow what she can still wear.
 */
#include "CharacterScreensTest.h"
#include "characters/clothes/views/ClothesPopupViewModels.h"
#include "characters/screens/wardrobe/WardrobeViewModel.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/render/world/Avatar.h"
#include "platform/scene/SceneManager.h"
#include "support/foundation/EventRecorder.h"
#include "world/restrictions/Restrictions.h"

#include <thread>

namespace Duskmere::Testing {
namespace {

using namespace testing;
using testing::Key;

class Wardrobe : public CharacterScreensTest {
protected:
    std::vector<std::string> Worn() {
        // A moment of play lets a change that a tap has just started reach the service before it
        // is read.
        Play("run 0.1");
        std::vector<std::string> names;
        for (const ClothesId& piece : Get<IClothesService>().GetEquippedClothes(Heroine)) {
            names.push_back(piece.Name());
        }
        return names;
    }

    // Counts follow the order in which the selector holds its categories, and the tests compare
    // them by position: jacket, top and bottom come first, accessories last.
    std::vector<int> CategoryCounts() {
        std::vector<int> counts;
        for (const auto& category : *Showing<WardrobeViewModel>().CategorySelector->Categories) {
            counts.push_back(category->ClothesCount);
        }
        return counts;
    }

    /// What the heroine in the wardrobe has on, and whether each part is still being rehearsed.
    std::map<std::string, bool> OnTheHeroine() {
        Node& wardrobe = Get<SceneManager>().FindComponent<WardrobeViewModel>()->GetNode();
        std::map<std::string, bool> parts;
        for (const auto& part : wardrobe.FindDescendant("Heroine")->GetComponentsInChildren<AvatarPart>()) {
            // One piece still off stage is enough to mark the whole part as rehearsed. A part
            // without pieces counts as ready.
            parts[part->GetNode().Name()] = std::ranges::any_of(
                part->Pieces(), [](const Handle<Node>& piece) { return Rehearsal::IsOffStage(*piece); });
        }
        return parts;
    }

    /// Frames at a screen's pace, so that the workers keep up as they would on a phone, until `isDone` or half a
    /// minute has gone by.
    void RunWatchedUntil(const std::function<bool()>& isDone) {
        // Running out of time raises no failure here, so a caller has to check the awaited state
        // afterwards. The steady clock keeps the limit right if the system time is changed.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone() && std::chrono::steady_clock::now() < giveUp) {
            OpenGame().GetSession().RunFrames();
            // Sixteen milliseconds is close to one frame at sixty a second. Without the pause the
            // frames would race ahead of the worker threads.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    // What a new player has on. Tests use it as the state to return to when a trial was not saved,
    // so changing the starting outfit means changing this list.
    static auto IsFirstOutfit() {
        return UnorderedElementsAre("DenimJacket", "StripedTee", "BlackJeans", "CanvasSneakers");
    }
};

TEST_F(Wardrobe, AGlamOutfitOpensTheClubAndIsStillWornAtTheNextLogin) {
    // The same walk is played twice. The first time it ends at a locked door with a way to the
    // wardrobe, the second time inside the club.
    const std::string toTheClub = "tap City\ntap Brooklyn\ntap The Waterfront\ntap The Penumbra\n";
    Own({{"OdilesGown", 1}});
    OpenHub();
    Play(toTheClub + R"(tap ToWardrobe
                        tap Dress
                        tap Odile's Gown
                        tap SaveOutfit
                        tap LeaveWardrobe
                        absent InsideLockedLocationPopup)");

    LogInAgain();
    Play(toTheClub + "wait InsideLocationPopup");
    // The gown replaces jacket, tee and jeans, and leaves the sneakers of the first outfit on.
    EXPECT_THAT(Worn(), UnorderedElementsAre("OdilesGown", "CanvasSneakers"));
}

TEST_F(Wardrobe, OnAWatchedScreenSheKeepsHerClothesOnUntilANewDressIsMadeAndNoFrameIsHeld) {
    Own({{"OdilesGown", 1}});
    OpenHub();
    Play("tap Wardrobe\ntap Dress\nwait Odile's Gown");
    Driving::Session& session = OpenGame().GetSession();
    session.Display().SetWatched(true);
    const Renderer& renderer = Get<Renderer>();
    // Until the screen has been made: a second without a hold or a frame with holes.
    int quietFrames = 0;
    // No real count is negative, so the first pass can never look quiet and just records where the
    // count stands.
    int incomplete = -1;
    RunWatchedUntil([&] {
        // The comparison uses the count from the pass before, so it must come ahead of the line
        // that stores the new one.
        const bool isQuiet = renderer.IncompleteFramesShown() == incomplete && renderer.EndedHold() == 0;
        // One hold or incomplete frame starts the count over: after 59 quiet passes and a hold,
        // another 60 are needed. At this pace that is about a second.
        quietFrames = isQuiet ? quietFrames + 1 : 0;
        incomplete = renderer.IncompleteFramesShown();
        return quietFrames >= 60;
    });
    // Taken once the screen has settled, so that a later difference can come just from changing
    // the dress.
    const std::size_t holds = session.Holds().size();

    Play("tap Odile's Gown");
    // Right after the tap the gown is already part of her but still rehearsing, and the clothes it
    // will replace are on and visible. Taking them off now would leave a gap.
    EXPECT_THAT(OnTheHeroine(), IsSupersetOf({Pair("OdilesGown", true), Pair("StripedTee", false),
                                              Pair("BlackJeans", false), Pair("CanvasSneakers", false)}));
    // The jeans leave when the gown is ready to take their place, so their absence marks the
    // moment of the swap.
    RunWatchedUntil([&] { return !OnTheHeroine().contains("BlackJeans"); });
    Play("run 0.5");
    EXPECT_THAT(OnTheHeroine(), AllOf(Contains(Pair("OdilesGown", false)), Contains(Pair("CanvasSneakers", false)),
                                      Not(Contains(Key("StripedTee"))), Not(Contains(Key("BlackJeans")))));
    // Neither count may have moved since the screen was quiet: the swap was not paid for with a
    // held frame or one with parts missing.
    EXPECT_EQ(session.Holds().size(), holds);
    EXPECT_EQ(renderer.IncompleteFramesShown(), incomplete);

    // A dress tried and put back comes off, at once when it had not shown yet (the line that names the gown as taken
    // off may give it time to), and the gown stays on.
    Play("tap Sunday Dress\ntap Odile's Gown");
    RunWatchedUntil([&] { return !OnTheHeroine().contains("SundayDress"); });
    EXPECT_THAT(OnTheHeroine(), AllOf(Contains(Pair("OdilesGown", false)), Not(Contains(Key("SundayDress")))));
}

TEST_F(Wardrobe, AMissionsDressCodeFiltersThePiecesAndSavingReturnsToIt) {
    Own({{"OdilesGown", 1}, {"MoonHeels", 1}});
    // The first story row now asks for one piece tagged Glam. The edit has to precede OpenHub,
    // when the content is loaded.
    EditContent("config/MainStory.json", [](Json& rows) {
        rows[0].update({{"_A1Restr_Type", "ClothesTag"}, {"_A1Restr_Value", "Glam"}, {"_A1Restr_Amount", 1}});
    });
    OpenHub();
    const auto outfits = std::make_shared<EventRecorder<ChangedOutfitEvent>>(Get<IEventBus>());
    Play("tap GoOut\ntap YourRoom\ntap MeetRequirement\nwait WardrobeView");
    // The gown and the heels are the two Glam pieces she owns, one dress and one pair of shoes, so
    // the other categories drop to 0.
    EXPECT_THAT(CategoryCounts(), ElementsAre(0, 0, 0, 1, 1, 0));

    // Only trying the heels on is not enough.
    Play("tap Shoes\ntap Moon Heels\ntap LeaveWardrobe\nrun 0.5\nwait Style Required:");
    // Here saving closes the wardrobe by itself and returns to the mission, where the requirement
    // has given way to the play button.
    Play("tap MeetRequirement\ntap Shoes\ntap Moon Heels\ntap SaveOutfit\nabsent WardrobeView\nabsent "
         "MeetRequirement\nwait PlayAction");
    // The visit without a save adds no event. The access point is the screen she came from, where
    // a wardrobe opened from the hub reports WardrobeView.
    EXPECT_THAT(outfits->Events, ElementsAre(Field(&ChangedOutfitEvent::AccessPoint, "BoroughAreaView")));
}

TEST_F(Wardrobe, SheCannotLeaveWithoutShoes) {
    OpenHub();
    // She already wears the sneakers, so tapping them takes them off.
    Play(R"(tap Wardrobe
            tap Shoes
            tap Canvas Sneakers
            tap LeaveWardrobe
            wait WardrobeMissingClothesPopup)");
    EXPECT_THAT(Showing<WardrobeMissingClothesPopupViewModel>().MissingClothesCategories.Get(),
                ElementsAre(ClothesCategory::SHOES));
    // The popup lies over the wardrobe, which must still be open beneath it for her to go on
    // dressing.
    EXPECT_THAT(Shown("views"), Contains("WardrobeView"));

    Play("tap KeepDressing\ntap Canvas Sneakers\ntap LeaveWardrobe\nabsent WardrobeView");
    LogInAgain();
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

TEST_F(Wardrobe, APieceThatAnUpdateTookAwayCountsAsNotWornAndSheCanStillLeave) {
    // The save lists the wearers under each piece. Moving her from the jeans to an id that the
    // catalogue lacks gives the outfit an older game could have left behind.
    EditContent("new-player.json", [](Json& player) {
        Json& outfit = player["ClothesServiceUserData"];
        outfit.erase("BlackJeans");
        outfit["RetiredJeans"] = {Heroine.Name()};
    });
    // Her saved outfit comes from before the update, which no check of today's content sees.
    ServeContentUnchecked();
    OpenHub();
    // The unknown id is passed over without an error, and the three pieces that still exist stay
    // on.
    EXPECT_THAT(Worn(), UnorderedElementsAre("DenimJacket", "StripedTee", "CanvasSneakers"));
    Play(R"(tap Wardrobe
            tap LeaveWardrobe
            wait WardrobeMissingClothesPopup)");
    EXPECT_THAT(Showing<WardrobeMissingClothesPopupViewModel>().MissingClothesCategories.Get(),
                ElementsAre(ClothesCategory::BOTTOM));

    Play("tap KeepDressing\ntap Bottom\ntap Black Jeans\ntap SaveOutfit\ntap LeaveWardrobe\nabsent WardrobeView");
    Close();
    // Saving writes just the pieces that exist today, so the stale id is gone from the file and
    // cannot come back at a later login.
    EXPECT_FALSE(SavedState()["ClothesServiceUserData"].contains("RetiredJeans"));
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

/// An update of the catalogue that came after she dressed: her saved outfit and bonuses are from before it.
struct CatalogueUpdate {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* Name;
    // A plain function pointer, so the lambdas in the rows below cannot capture anything.
    void (*Edit)(Json& clothes);
    /// Played in the wardrobe before she leaves it.
    const char* Dressing;
    // Expected after the game has been closed and opened again, not straight after the dressing.
    std::vector<std::string> Worn;
    /// The stats that her saved modifiers raise.
    std::vector<std::string> Bonuses;
};

// GoogleTest prints a parameter through this operator. Without it a failure would list the raw
// bytes of the row.
std::ostream& operator<<(std::ostream& out, const CatalogueUpdate& row) {
    return out << row.Name;
}

// Copies the rows to keep into a new array, because erasing during the loop would upset the
// iteration. An id that matches nothing leaves the catalogue unchanged and raises no error.
void Retire(Json& clothes, std::string_view id) {
    Json kept = Json::array();
    for (const Json& row : clothes) {
        if (row.value("_ClothesID", "") != id) {
            kept.push_back(row);
        }
    }
    clothes = std::move(kept);
}

class UpdatedCatalogue : public Wardrobe, public WithParamInterface<CatalogueUpdate> {
protected:
    std::vector<std::string> SavedBonuses() const {
        // Held in a local because the loop below walks references into it, which a temporary would
        // not outlive.
        const Json saved = SavedState();
        std::vector<std::string> stats;
        for (const auto& [stat, modifiers] : saved["CharacterServiceStatModifiersUserData"][Heroine.Name()].items()) {
            // A stat can stay in the save with an empty list once its modifiers are gone, and then
            // it raises nothing.
            if (!modifiers.empty()) {
                stats.push_back(stat);
            }
        }
        return stats;
    }
};

TEST_P(UpdatedCatalogue, HerBonusesComeFromWhatSheWearsTodayAndSheLeavesTheWardrobe) {
    // Owned in each case, though just the last one puts it on.
    Own({{"CourierBomber", 1}});
    EditContent("config/Clothes.json", GetParam().Edit);
    // Her saved outfit comes from before the update, which no check of today's content sees.
    ServeContentUnchecked();
    OpenHub();
    Play(std::string("tap Wardrobe\n") + GetParam().Dressing + "\ntap LeaveWardrobe\nabsent WardrobeView");
    Close();
    // The bonuses are read from the save while the game is closed, before Worn plays on and could
    // write a new one.
    EXPECT_THAT(SavedBonuses(), UnorderedElementsAreArray(GetParam().Bonuses));

    EXPECT_THAT(Worn(), UnorderedElementsAreArray(GetParam().Worn));
    Play("tap Wardrobe\ntap LeaveWardrobe\nabsent WardrobeView");
}

// Her denim jacket gives the Courage: it stays when the shoes are retired and goes with the
// jacket. Once her last shoes have left the catalogue she may walk out without any, whereas she is
// held back when she owns a pair and has taken it off.
INSTANTIATE_TEST_SUITE_P(Kinds, UpdatedCatalogue,
                         Values(CatalogueUpdate{"HerOnlyShoesRetired",
                                                [](Json& clothes) { Retire(clothes, "CanvasSneakers"); },
                                                "",
                                                {"DenimJacket", "StripedTee", "BlackJeans"},
                                                {"Courage"}},
                                CatalogueUpdate{"APieceWithABonusRetired",
                                                [](Json& clothes) { Retire(clothes, "DenimJacket"); },
                                                "",
                                                {"StripedTee", "BlackJeans", "CanvasSneakers"},
                                                {}},
                                CatalogueUpdate{"TheStatOfAWornPieceChanged",
                                                [](Json& clothes) {
                                                    for (Json& row : clothes) {
                                                        if (row["_ClothesID"] == "DenimJacket") {
                                                            // The jacket now gives Charm while her save still
                                                            // holds Courage. Changing to the bomber has to clear
                                                            // both and leave Attack alone, so removal cannot
                                                            // rely on the stat the catalogue names today.
                                                            row["_Stat"] = "Charm";
                                                        }
                                                    }
                                                },
                                                "tap Jacket\ntap Courier Bomber\ntap SaveOutfit",
                                                {"CourierBomber", "StripedTee", "BlackJeans", "CanvasSneakers"},
                                                {"Attack"}}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(Wardrobe, AnyOutfitCanBeSavedAndSheLeavesOnceOneSheCanWearOutIsSaved) {
    OpenHub();
    const auto outfits = std::make_shared<EventRecorder<ChangedOutfitEvent>>(Get<IEventBus>());
    // The save without shoes becomes the state that undo returns to, so undoing does not bring the
    // sneakers back and leaving is still refused. She gets out after putting them on and saving
    // again.
    Play(R"(tap Wardrobe
            tap Shoes
            tap Canvas Sneakers
            tap SaveOutfit
            run 0.5
            tap UndoOutfit
            tap LeaveWardrobe
            wait WardrobeMissingClothesPopup
            tap KeepDressing
            tap Canvas Sneakers
            tap SaveOutfit
            tap LeaveWardrobe
            absent WardrobeView)");
    EXPECT_THAT(Shown("popups"), Not(Contains("WardrobeMissingClothesPopup")));
    // One event for each of the two saves, including the outfit she could not leave in. The undo
    // and the refused exit add none.
    EXPECT_THAT(outfits->Events, SizeIs(2));
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

TEST_F(Wardrobe, LeavingPutsBackWhatADressTookOffWithItsBonuses) {
    OpenHub();
    // Read before the dress goes on, because the dress raises Charm and the bonus has to disappear
    // again with it.
    const int charm = Characters().GetStatValue(Heroine, StatType::CHARM);
    Play("tap Wardrobe\ntap Dress\ntap Sunday Dress");
    EXPECT_THAT(Worn(), AllOf(Contains("SundayDress"), Not(Contains("BlackJeans"))));

    Play("tap LeaveWardrobe");
    EXPECT_THAT(Worn(), IsFirstOutfit());
    // A second look after a new login shows that the trial did not reach the save either.
    LogInAgain();
    EXPECT_THAT(Worn(), IsFirstOutfit());
    EXPECT_EQ(Characters().GetStatValue(Heroine, StatType::CHARM), charm);
}

TEST_F(Wardrobe, WhatARuleTakesOffIsSaidAndASweaterGoesWithAScarf) {
    Own({{"KnitScarf", 1}});
    OpenHub();
    Play(R"(tap Wardrobe
            tap Dress
            tap Sunday Dress
            wait Sunday Dress is on, so Striped Tee and Black Jeans went back on the rail.
            tap UndoOutfit
            absent went back on the rail)");
    EXPECT_THAT(Worn(), IsFirstOutfit());

    // Taking a piece off by hand is no rule's doing, even when another goes on after it.
    Play(R"(tap AllCategories
            tap Top
            tap Striped Tee
            tap Moss Sweater
            tap AllCategories
            tap Accessories
            tap Knit Scarf
            run 0.5)");
    // The words from the dress are still the last ones written, although undo hid them. The
    // sweater and scarf that followed gave no new notice.
    EXPECT_THAT(Showing<WardrobeViewModel>().TakenOff.Get(), StartsWith("Sunday Dress"));
    EXPECT_THAT(Worn(), IsSupersetOf({"MossSweater", "KnitScarf"}));

    // Two names were played above, so these cover one and three: commas between the first names,
    // and "and" before the last.
    EXPECT_EQ(TakenOffNotice::Describe("Odile's Gown", {"Denim Jacket"}),
              "Odile's Gown is on, so Denim Jacket went back on the rail.");
    EXPECT_EQ(TakenOffNotice::Describe("A", {"B", "C", "D"}), "A is on, so B, C and D went back on the rail.");
}

TEST_F(Wardrobe, UndoGoesBackToTheLastSave) {
    OpenHub();
    const auto outfits = std::make_shared<EventRecorder<ChangedOutfitEvent>>(Get<IEventBus>());
    // The skirt is tried on after the save, so undo brings back the jeans but keeps the sweater
    // that was saved.
    Play(R"(tap Wardrobe
            tap Top
            tap Moss Sweater
            tap SaveOutfit
            wait Outfit saved
            absent Outfit saved
            tap AllCategories
            tap Bottom
            tap Pleated Skirt
            tap UndoOutfit)");
    EXPECT_THAT(Worn(), UnorderedElementsAre("DenimJacket", "MossSweater", "BlackJeans", "CanvasSneakers"));
    EXPECT_THAT(outfits->Events, ElementsAre(Field(&ChangedOutfitEvent::AccessPoint, "WardrobeView")));
    // The list still shows the bottoms, and its marks must follow the undo: the jeans are lit and
    // the skirt is not.
    for (const auto& piece : *Showing<WardrobeViewModel>().ClothesSelector->Clothes) {
        EXPECT_EQ(piece->IsEquipped.Get(), piece->Name.Get() == "Black Jeans");
    }
}

TEST_F(Wardrobe, TheFilterCountsOnlyOnceConfirmedAndCanBeCleared) {
    OwnClothesOnly(
        {"DenimJacket", "StripedTee", "BlackJeans", "CanvasSneakers", "MossSweater", "PleatedSkirt", "SundayDress"});
    OpenHub();
    Play("tap Wardrobe\ntap FilterClothes\ntap Cozy\ntap CloseButton");
    // Closing the popup drops the choice, so the counts cover everything she owns: one jacket, two
    // tops, two bottoms, one dress, one pair of shoes and no accessories.
    EXPECT_THAT(CategoryCounts(), ElementsAre(1, 2, 2, 1, 1, 0));

    // Cozy takes the place of Glam instead of joining it, which is why tapping Cozy once more
    // below is enough to return to all styles. The sweater is the one Cozy piece among the seven.
    Play("tap Bottom\ntap FilterClothes\ntap Glam\ntap Cozy\ntap ApplyFilter");
    EXPECT_THAT(CategoryCounts(), ElementsAre(0, 1, 0, 0, 0, 0));
    Play(
        "tap Dress\nwait NoPieces\ntap AllCategories\ntap Top\nwait Moss Sweater\nabsent Striped Tee\nabsent NoPieces");

    Play("tap FilterClothes\ntap Cozy\ntap ApplyFilter\nwait All styles");
    EXPECT_THAT(CategoryCounts(), ElementsAre(1, 2, 2, 1, 1, 0));
}

TEST_F(Wardrobe, HoldingAPieceDescribesItWithoutPuttingItOn) {
    OpenHub();
    // A tap on the same piece would put it on. Holding must open the description and leave the
    // outfit alone.
    Play("tap Wardrobe\ntap Top\nhold Moss Sweater\nwait ClothesDescriptionPopup");
    EXPECT_THAT(Shown("texts"), Contains(HasSubstr("Raises Health")));
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

TEST_F(Wardrobe, TheTargetPanelFollowsAStatGoalAndReadyCallsBack) {
    bool isReady = false;
    const auto data = std::make_shared<WardrobeScreenModelData>();
    data->TargetPanelDescription = "Dress for the doorman";
    data->TargetPanelSpecialText = "No sneakers";
    // The goal is Charm 8, and the restriction is built with a null service. The panel is still
    // expected to show her current 3.
    data->AddElement(std::make_shared<const StatRestriction>(nullptr, Heroine, StatType::CHARM, 8));
    data->CloseButton = CloseButtonType::BackAndReadyButton;
    data->ReadyButtonPressed = [&isReady] { isReady = true; };
    OpenView("WardrobeView", data);
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"Dress for the doorman", "No sneakers", "Now 3"}));

    // Dressed through the service and not by a tap, so the panel has to follow the stat itself,
    // from 3 to 4. Ready is accepted although 4 is short of 8.
    Get<IClothesService>().EquipClothesToCharacter(ClothesId("SundayDress"), Heroine);
    Play("wait Now 4\ntap OutfitReady\nabsent WardrobeView");
    EXPECT_TRUE(isReady);
}

} // namespace
} // namespace Duskmere::Testing
