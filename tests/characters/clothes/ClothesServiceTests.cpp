/*
 * Dresses the heroine from the inventory and checks what the clothes service allows, takes off,
 * counts as missing and adds to her stats. A piece must be held before it can be worn, so a helper
 * of the fixture gives each one and then equips it, after a login has loaded the sheets. Wearing
 * does not use a piece up: once taken off, it can be put on again.
 */
#include "../CharacterRulesTest.h"
#include "characters/clothes/ClothesEvents.h"

namespace Duskmere::Testing {
namespace {

class ClothesServiceTest : public CharacterRulesTest {
protected:
    void PutOn(const std::string& name) { Clothes->EquipClothesToCharacter(ClothesId(name), Heroine); }
    void TakeOff(const std::string& name) { Clothes->UnequipClothesFromCharacter(ClothesId(name), Heroine); }
    int Charm() { return Characters->GetStatValue(Heroine, StatType::CHARM); }

    // Each call adds a new piece to the inventory before equipping it, so wearing the same name
    // twice leaves two held. PutOn alone relies on a piece that is already there.
    void Wear(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            Give(name, 1);
            PutOn(name);
        }
    }
};

TEST_F(ClothesServiceTest, RulesTakeOffByCategoryThenBySubcategoryAndOnlyOneWay) {
    LogIn();
    Wear({"Coat", "Jeans", "Tee"});
    EventRecorder<ClothesEquippedChanged> changed(*Bus);
    Wear({"Gown"});
    // The gown pushed the tee off, yet the tee goes back on without removing the gown, so the rule
    // works in one direction. Removals are sent before the piece that causes them. The final list
    // is not in the order of dressing, as the tee comes first.
    PutOn("Tee");

    std::string changes;
    for (const ClothesEquippedChanged& event : changed.Events) {
        changes += (event.Equipped ? "+" : "-") + event.ClothesId.Name();
    }
    EXPECT_EQ(changes, "-Tee-Jeans-Coat+Gown+Tee");
    EXPECT_EQ(NamesOf(Clothes->GetEquippedClothes(Heroine)), "Tee,Gown");
}

TEST_F(ClothesServiceTest, RefusalsSayWhy) {
    LogIn();
    EXPECT_EQ(FailureOf([&] { TakeOff("Boots"); }), "Cannot unequip Clothes Boots because it isn't equipped");
    Wear({"Boots"});
    // There is one pair of boots and the heroine wears it. Birch is refused for not being owned
    // before the stock is looked at, while Ash, who is owned, fails on the stock.
    const ClothesId boots("Boots");
    EXPECT_EQ(FailureOf([&] { Clothes->EquipClothesToCharacter(boots, Birch); }),
              "Trying to equip clothes Boots to a character Birch that isn't owned");
    EXPECT_EQ(FailureOf([&] { Clothes->EquipClothesToCharacter(boots, Ash); }),
              "Trying to equip clothes Boots to a character Ash, but there are no unequipped clothes remaining");
    EXPECT_EQ(FailureOf([&] { Clothes->UnequipClothesFromCharacter(boots, Ash); }),
              "Cannot unequip Clothes Boots from character Ash because it doesn't have it equipped");
    // Wear gives a second pair first, so the refusal is due to the pair she has on and not to a
    // lack of boots.
    EXPECT_EQ(FailureOf([&] { Wear({"Boots"}); }), "Character MainHeroine already has the clothes Boots equipped");
    EXPECT_EQ(FailureOf([&] { Wear({"Cape"}); }), "clothes Cape is not defined");
}

TEST_F(ClothesServiceTest, TakingOffOnePieceKeepsTheBonusesOfTheOthers) {
    LogIn();
    Wear({"Ring", "Pin", "Gown"});
    // Base 10 plus Ring 1, Pin 2 and Gown 4 makes 17, and each removal takes away its own share
    // alone.
    EXPECT_EQ(Charm(), 17);
    TakeOff("Ring");
    EXPECT_EQ(Charm(), 16);
    TakeOff("Gown");
    EXPECT_EQ(Charm(), 12);
    TakeOff("Pin");
    EXPECT_EQ(Charm(), 10);
}

TEST_F(ClothesServiceTest, AnOutfitNeedsShoesAndADressOrBothHalvesOfWhatSheOwns) {
    LogIn();
    EXPECT_EQ(NamesOf(Clothes->GetMissingClothes(Heroine)), "") << "Nothing is asked that she could not wear";
    Give("Boots", 1);
    Give("Jeans", 1);
    EXPECT_EQ(NamesOf(Clothes->GetMissingClothes(Heroine)), "Shoes,Bottom");
    for (const char* name : {"Tee", "Coat", "Gown"}) {
        Give(name, 1);
    }
    // A jacket serves as the upper half just as a top does, which leaves only Bottom for coat and
    // boots. With jeans alone a top, a jacket or a dress would each help, so all three are listed.
    const std::pair<std::vector<std::string>, const char*> outfits[] = {
        {{"Ring"}, "Shoes,Top,Jacket,Dress,Bottom"},
        {{"Jeans"}, "Shoes,Top,Jacket,Dress"},
        {{"Coat", "Boots"}, "Bottom"},
        {{"Gown"}, "Shoes"},
        {{"Tee", "Jeans", "Boots"}, ""},
    };
    for (const auto& [outfit, missing] : outfits) {
        Wear(outfit);
        EXPECT_EQ(NamesOf(Clothes->GetMissingClothes(Heroine)), missing);
        // Undressing keeps one outfit from completing the next.
        for (const std::string& name : outfit) {
            TakeOff(name);
        }
    }
}

TEST_F(ClothesServiceTest, TheWardrobeListsWhatIsOwnedAndTagsCountOnlyWhenWorn) {
    LogIn();
    for (const char* name : {"Gown", "Cap", "Tee"}) {
        Give(name, 1);
    }
    // The cap is held but not listed for the heroine, and the order is not that in which the
    // pieces were given.
    EXPECT_THAT(Clothes->GetOwnedClothesForCharacter(Heroine),
                testing::ElementsAre(testing::Field(&ClothesData::Name, "A tee"),
                                     testing::Field(&ClothesData::Name, "A gown")));

    EXPECT_FALSE(Clothes->IsClothesWithTagEquipped(Heroine, TagId("Glam")));
    PutOn("Gown");
    EXPECT_TRUE(Clothes->IsClothesWithTagEquipped(Heroine, TagId("Glam")));
    EXPECT_FALSE(Clothes->IsClothesWithTagEquipped(Ash, TagId("Glam")));
}

TEST_F(ClothesServiceTest, ARepeatedRuleFailsTheLogin) {
    // The repeated name within one cell already counts as a second rule for the same pair, and it
    // stops the login rather than being merged.
    Config["ClothesCategoriesRules"][0]["_CantCombineCategoriesAll"] = "Top,Top";
    EXPECT_EQ(FailureOf([&] { LogIn(); }), "There is already a rule between Dress and Top");
}

} // namespace

} // namespace Duskmere::Testing
