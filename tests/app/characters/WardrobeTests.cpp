#include "CharacterScreensTest.h"
#include "characters/clothes/views/ClothesPopupViewModels.h"
#include "characters/screens/wardrobe/WardrobeViewModel.h"
#include "support/foundation/EventRecorder.h"
#include "world/restrictions/Restrictions.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class Wardrobe : public CharacterScreensTest {
protected:
    std::vector<std::string> Worn() {
        Play("run 0.1");
        std::vector<std::string> names;
        for (const ClothesId& piece : Get<IClothesService>().GetEquippedClothes(Heroine)) {
            names.push_back(piece.Name());
        }
        return names;
    }

    std::vector<int> CategoryCounts() {
        std::vector<int> counts;
        for (const auto& category : *Showing<WardrobeViewModel>().CategorySelector->Categories) {
            counts.push_back(category->ClothesCount);
        }
        return counts;
    }

    static auto IsFirstOutfit() {
        return UnorderedElementsAre("DenimJacket", "StripedTee", "BlackJeans", "CanvasSneakers");
    }
};

TEST_F(Wardrobe, AGlamOutfitOpensTheClubAndIsStillWornAtTheNextLogin) {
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
    EXPECT_THAT(Worn(), UnorderedElementsAre("OdilesGown", "CanvasSneakers"));
}

TEST_F(Wardrobe, AMissionsDressCodeFiltersThePiecesAndSavingReturnsToIt) {
    Own({{"OdilesGown", 1}, {"MoonHeels", 1}});
    EditContent("config/MainStory.json", [](Json& rows) {
        rows[0].update({{"_A1Restr_Type", "ClothesTag"}, {"_A1Restr_Value", "Glam"}, {"_A1Restr_Amount", 1}});
    });
    OpenHub();
    const auto outfits = std::make_shared<EventRecorder<ChangedOutfitEvent>>(Get<IEventBus>());
    Play("tap GoOut\ntap YourRoom\ntap MeetRequirement\nwait WardrobeView");
    EXPECT_THAT(CategoryCounts(), ElementsAre(0, 0, 0, 1, 1, 0));

    // Only trying the heels on is not enough.
    Play("tap Shoes\ntap Moon Heels\ntap LeaveWardrobe\nrun 0.5\nwait Style Required:");
    Play("tap MeetRequirement\ntap Shoes\ntap Moon Heels\ntap SaveOutfit\nabsent WardrobeView\nabsent "
         "MeetRequirement\nwait PlayAction");
    EXPECT_THAT(outfits->Events, ElementsAre(Field(&ChangedOutfitEvent::AccessPoint, "BoroughAreaView")));
}

TEST_F(Wardrobe, SheCannotLeaveWithoutShoes) {
    OpenHub();
    Play(R"(tap Wardrobe
            tap Shoes
            tap Canvas Sneakers
            tap LeaveWardrobe
            wait WardrobeMissingClothesPopup)");
    EXPECT_THAT(Showing<WardrobeMissingClothesPopupViewModel>().MissingClothesCategories.Get(),
                ElementsAre(ClothesCategory::SHOES));
    EXPECT_THAT(Shown("views"), Contains("WardrobeView"));

    Play("tap KeepDressing\ntap Canvas Sneakers\ntap LeaveWardrobe\nabsent WardrobeView");
    LogInAgain();
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

TEST_F(Wardrobe, AnyOutfitCanBeSavedAndSheLeavesOnceOneSheCanWearOutIsSaved) {
    OpenHub();
    const auto outfits = std::make_shared<EventRecorder<ChangedOutfitEvent>>(Get<IEventBus>());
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
    EXPECT_THAT(outfits->Events, SizeIs(2));
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

TEST_F(Wardrobe, LeavingPutsBackWhatADressTookOffWithItsBonuses) {
    OpenHub();
    const int charm = Characters().GetStatValue(Heroine, StatType::CHARM);
    Play("tap Wardrobe\ntap Dress\ntap Sunday Dress");
    EXPECT_THAT(Worn(), AllOf(Contains("SundayDress"), Not(Contains("BlackJeans"))));

    Play("tap LeaveWardrobe");
    EXPECT_THAT(Worn(), IsFirstOutfit());
    LogInAgain();
    EXPECT_THAT(Worn(), IsFirstOutfit());
    EXPECT_EQ(Characters().GetStatValue(Heroine, StatType::CHARM), charm);
}

TEST_F(Wardrobe, UndoGoesBackToTheLastSave) {
    OpenHub();
    const auto outfits = std::make_shared<EventRecorder<ChangedOutfitEvent>>(Get<IEventBus>());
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
    for (const auto& piece : *Showing<WardrobeViewModel>().ClothesSelector->Clothes) {
        EXPECT_EQ(piece->IsEquipped.Get(), piece->Name.Get() == "Black Jeans");
    }
}

TEST_F(Wardrobe, TheFilterCountsOnlyOnceConfirmedAndCanBeCleared) {
    OpenHub();
    Play("tap Wardrobe\ntap FilterClothes\ntap Cozy\ntap CloseButton");
    EXPECT_THAT(CategoryCounts(), ElementsAre(1, 2, 2, 1, 1, 0));

    Play("tap Bottom\ntap FilterClothes\ntap Glam\ntap Cozy\ntap ApplyFilter");
    EXPECT_THAT(CategoryCounts(), ElementsAre(0, 1, 0, 0, 0, 0));
    Play(
        "tap Dress\nwait NoPieces\ntap AllCategories\ntap Top\nwait Moss Sweater\nabsent Striped Tee\nabsent NoPieces");

    Play("tap FilterClothes\ntap Cozy\ntap ApplyFilter\nwait All styles");
    EXPECT_THAT(CategoryCounts(), ElementsAre(1, 2, 2, 1, 1, 0));
}

TEST_F(Wardrobe, HoldingAPieceDescribesItWithoutPuttingItOn) {
    OpenHub();
    Play("tap Wardrobe\ntap Top\nhold Moss Sweater\nwait ClothesDescriptionPopup");
    EXPECT_THAT(Shown("texts"), Contains(HasSubstr("Raises Health")));
    EXPECT_THAT(Worn(), IsFirstOutfit());
}

TEST_F(Wardrobe, TheTargetPanelFollowsAStatGoalAndReadyCallsBack) {
    bool isReady = false;
    const auto data = std::make_shared<WardrobeScreenModelData>();
    data->TargetPanelDescription = "Dress for the doorman";
    data->TargetPanelSpecialText = "No sneakers";
    data->AddElement(std::make_shared<const StatRestriction>(nullptr, Heroine, StatType::CHARM, 8));
    data->CloseButton = CloseButtonType::BackAndReadyButton;
    data->ReadyButtonPressed = [&isReady] { isReady = true; };
    OpenView("WardrobeView", data);
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"Dress for the doorman", "No sneakers", "Now 3"}));

    Get<IClothesService>().EquipClothesToCharacter(ClothesId("SundayDress"), Heroine);
    Play("wait Now 4\ntap OutfitReady\nabsent WardrobeView");
    EXPECT_TRUE(isReady);
}

} // namespace
} // namespace Duskmere::Testing
