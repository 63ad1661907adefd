#include "../CharacterRulesTest.h"
#include "characters/clothes/ClothesEvents.h"

namespace Duskmere::Testing {
namespace {

class ClothesServiceTest : public CharacterRulesTest {
protected:
    void PutOn(const std::string& name) { Clothes->EquipClothesToCharacter(ClothesId(name), Heroine); }
    void TakeOff(const std::string& name) { Clothes->UnequipClothesFromCharacter(ClothesId(name), Heroine); }
    int Charm() { return Characters->GetStatValue(Heroine, StatType::CHARM); }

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
    const ClothesId boots("Boots");
    EXPECT_EQ(FailureOf([&] { Clothes->EquipClothesToCharacter(boots, Birch); }),
              "Trying to equip clothes Boots to a character Birch that isn't owned");
    EXPECT_EQ(FailureOf([&] { Clothes->EquipClothesToCharacter(boots, Ash); }),
              "Trying to equip clothes Boots to a character Ash, but there are no unequipped clothes remaining");
    EXPECT_EQ(FailureOf([&] { Clothes->UnequipClothesFromCharacter(boots, Ash); }),
              "Cannot unequip Clothes Boots from character Ash because it doesn't have it equipped");
    EXPECT_EQ(FailureOf([&] { Wear({"Boots"}); }), "Character MainHeroine already has the clothes Boots equipped");
    EXPECT_EQ(FailureOf([&] { Wear({"Cape"}); }), "clothes Cape is not defined");
}

TEST_F(ClothesServiceTest, TakingOffOnePieceKeepsTheBonusesOfTheOthers) {
    LogIn();
    Wear({"Ring", "Pin", "Gown"});
    EXPECT_EQ(Charm(), 17);
    TakeOff("Ring");
    EXPECT_EQ(Charm(), 16);
    TakeOff("Gown");
    EXPECT_EQ(Charm(), 12);
    TakeOff("Pin");
    EXPECT_EQ(Charm(), 10);
}

/// Her saved outfit and saved Charm modifiers at login, as an update or an older game may have left them.
struct SavedBonuses {
    const char* Kind;
    std::vector<std::string> Worn;
    /// Each an id and an amount.
    std::vector<std::pair<int, int>> Modifiers;
    int Charm;
};

std::ostream& operator<<(std::ostream& out, const SavedBonuses& row) {
    return out << row.Kind;
}

class BonusesAtLogin : public ClothesServiceTest, public testing::WithParamInterface<SavedBonuses> {};

TEST_P(BonusesAtLogin, AreThoseOfWhatSheWearsAndLeaveOtherModifiersBe) {
    Json worn = Json::object();
    for (const std::string& piece : GetParam().Worn) {
        worn[piece] = Json::array({Heroine.Name()});
    }
    Json modifiers = Json::array();
    for (const auto& [id, amount] : GetParam().Modifiers) {
        const Json modifier = {
            {"ModifierId", id}, {"CharacterId", Heroine.Name()}, {"StatModified", "Charm"}, {"Amount", amount}};
        modifiers.push_back(
            Json({{"Duskmere.Source.Characters.Service.StatModifiers.AddValueToStatModifier", modifier}}).dump());
    }
    Player["ClothesServiceUserData"] = worn;
    Player["CharacterServiceStatModifiersUserData"] = {{Heroine.Name(), {{"Charm", modifiers}}}};
    LogIn();
    EXPECT_EQ(Charm(), GetParam().Charm);
}

// The id of a bonus to Charm of hers from an accessory, such as the ring (+1) or the pin (+2).
constexpr int AccessoryCharm = 33562628;

INSTANTIATE_TEST_SUITE_P(
    Kinds, BonusesAtLogin,
    testing::Values(SavedBonuses{"SavedWithWhatSheWearsCountsOnce", {"Ring"}, {{AccessoryCharm, 1}}, 11},
                    SavedBonuses{"LostIsGivenBack", {"Ring"}, {}, 11},
                    SavedBonuses{"OfWhatSheNoLongerWearsGoes", {}, {{AccessoryCharm, 1}}, 10},
                    SavedBonuses{"OfAnotherAmountTakesTodays", {"Ring"}, {{AccessoryCharm, 3}}, 11},
                    SavedBonuses{"SharedByTwoPiecesIsGivenForEach", {"Ring", "Pin"}, {{AccessoryCharm, 1}}, 13},
                    SavedBonuses{"OfNoPieceStays", {"Ring"}, {{7, 5}}, 16}),
    [](const auto& row) { return std::string(row.param.Kind); });

TEST_F(ClothesServiceTest, AnOutfitNeedsShoesAndADressOrBothHalvesOfWhatSheOwns) {
    LogIn();
    EXPECT_EQ(NamesOf(Clothes->GetMissingClothes(Heroine)), "") << "Nothing is asked that she could not wear";
    Give("Boots", 1);
    Give("Jeans", 1);
    EXPECT_EQ(NamesOf(Clothes->GetMissingClothes(Heroine)), "Shoes,Bottom");
    for (const char* name : {"Tee", "Coat", "Gown"}) {
        Give(name, 1);
    }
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
    EXPECT_THAT(Clothes->GetOwnedClothesForCharacter(Heroine),
                testing::ElementsAre(testing::Field(&ClothesData::Name, "A tee"),
                                     testing::Field(&ClothesData::Name, "A gown")));

    EXPECT_FALSE(Clothes->IsClothesWithTagEquipped(Heroine, TagId("Glam")));
    PutOn("Gown");
    EXPECT_TRUE(Clothes->IsClothesWithTagEquipped(Heroine, TagId("Glam")));
    EXPECT_FALSE(Clothes->IsClothesWithTagEquipped(Ash, TagId("Glam")));
}

TEST_F(ClothesServiceTest, ARepeatedRuleFailsTheLogin) {
    Config["ClothesCategoriesRules"][0]["_CantCombineCategoriesAll"] = "Top,Top";
    EXPECT_EQ(FailureOf([&] { LogIn(); }), "There is already a rule between Dress and Top");
}

} // namespace

} // namespace Duskmere::Testing
