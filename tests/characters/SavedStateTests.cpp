/*
 * Pins down the exact text that the character, stat modifier, clothes and inventory services save.
 * SavedEntries serves both directions: one test plays until the services write it, another loads
 * it and expects the same text back. The rest cover partial saves and amounts of zero.
 */
#include "CharacterRulesTest.h"

namespace Duskmere::Testing {
namespace {

/// What is saved after the play of `IsWrittenExactly`.
const std::pair<std::string, std::string> SavedEntries[] = {
    {"CharacterServiceUserData",
     R"({"MainHeroine":{"Level":1,"Rank":1,"ShardsAmount":0,"BondLevel":1,"BondXp":0,"HangoutCooldown":0,)"
     R"("m_Stats":{"Charm":{"Amount":10}}},)"
     R"("Ash":{"Level":1,"Rank":1,"ShardsAmount":0,"BondLevel":1,"BondXp":0,"HangoutCooldown":0,)"
     R"("m_Stats":{"Attack":{"Amount":100},"Charm":{"Amount":10}}},)"
     R"("Wolf":{"Level":0,"Rank":0,"ShardsAmount":0,"BondLevel":0,"BondXp":0,"HangoutCooldown":0,"m_Stats":{}},)"
     R"("Birch":{"Level":3,"Rank":1,"ShardsAmount":12,"BondLevel":1,"BondXp":40,"HangoutCooldown":2,)"
     R"("m_Stats":{"Charm":{"Amount":7},"Attack":{"Amount":100}}}})"},
    {"CharacterServiceStatModifiersUserData",
     R"({"MainHeroine":{"Charm":[]},"Ash":{"Charm":[)"
     R"("{\"Duskmere.Source.Characters.Service.StatModifiers.AddValueToStatModifier\":)"
     R"({\"ModifierId\":8192,\"CharacterId\":\"Ash\",\"StatModified\":\"Charm\",\"Amount\":1}}"]}})"},
    {"ClothesServiceUserData", R"({"Gown":[],"Tee":["Ash","MainHeroine"],"Ring":["Ash"]})"},
    {"InventoryServiceUserData", R"([{"Key":"Tee","Value":2},{"Key":"Ring","Value":1},{"Key":"Gown","Value":1}])"},
};

using SavedStateTest = CharacterRulesTest;

TEST_F(SavedStateTest, IsWrittenExactly) {
    LogIn();
    // Merely asking about Wolf leaves an entry at level 0 in the save. It comes before the calls
    // on Birch, as it does in the saved text.
    Characters->IsCharacterOwned(CharacterId("Wolf"));
    Characters->AddShards(Birch, 12, {}, {});
    Characters->UnlockCharacter(Birch);
    // Birch is at level 1 once unlocked, so two level-ups give the saved 3.
    Characters->LevelUpCharacter(Birch);
    Characters->LevelUpCharacter(Birch);
    Characters->AddBondXp(Birch, 40);
    Characters->SetContactOnCooldown(Birch);
    // Takes Charm from 10 to the saved 7.
    Characters->IncreaseStatIfPossible(Birch, StatType::CHARM, -3);
    // Two are given because two characters wear one at the same time below. The saved amount stays
    // 2, so wearing a piece does not use it up.
    Give("Tee", 2);
    Give("Ring", 1);
    Give("Gown", 1);
    // Put on and taken off again, the Gown is saved with an empty list of wearers instead of being
    // left out.
    Clothes->EquipClothesToCharacter(ClothesId("Gown"), Heroine);
    Clothes->UnequipClothesFromCharacter(ClothesId("Gown"), Heroine);
    Clothes->EquipClothesToCharacter(ClothesId("Tee"), Ash);
    Clothes->EquipClothesToCharacter(ClothesId("Tee"), Heroine);
    Clothes->EquipClothesToCharacter(ClothesId("Ring"), Ash);

    for (const auto& [key, text] : SavedEntries) {
        // Compares text, so the order of the keys and the form of the numbers count too.
        EXPECT_EQ(SavedText(key), text);
    }
}

TEST_F(SavedStateTest, SurvivesALoginByteForByte) {
    for (const auto& [key, text] : SavedEntries) {
        // Has to be in Player before LogIn, which is when the services take their state from it.
        Player[key] = ParseJson(text);
    }
    LogIn();
    for (const auto& [key, text] : SavedEntries) {
        EXPECT_EQ(SavedText(key), text);
    }

    // The saved 10 plus the 1 from the saved modifier. Taking off the Ring must bring back 10,
    // which shows that a loaded modifier still belongs to its piece.
    EXPECT_EQ(Characters->GetStatValue(Ash, StatType::CHARM), 11);
    Clothes->UnequipClothesFromCharacter(ClothesId("Ring"), Ash);
    EXPECT_EQ(Characters->GetStatValue(Ash, StatType::CHARM), 10);
}

TEST_F(SavedStateTest, WhatWasNotSavedStartsEmpty) {
    // Ash has no Rank, which is read as 0, and an unknown field, which is passed over. The clothes
    // come as an empty array but are written back as an object, and the two entries left out are
    // written as empty ones.
    Player = ParseJson(
        R"({"CharacterServiceUserData": {"Ash": {"Level": 2, "Mood": "fine"}}, "ClothesServiceUserData": []})");
    LogIn();
    EXPECT_TRUE(Characters->IsCharacterOwned(Ash));
    EXPECT_EQ(Characters->GetRank(Ash), 0);
    EXPECT_EQ(SavedText("CharacterServiceStatModifiersUserData"), "{}");
    EXPECT_EQ(SavedText("ClothesServiceUserData"), "{}");
    EXPECT_EQ(SavedText("InventoryServiceUserData"), "[]");
}

TEST_F(SavedStateTest, AnAmountSpentDownToNothingIsStillWritten) {
    LogIn();
    Give("Coins", 5);
    // Spends all 5, which leaves a row with the value 0 instead of removing it.
    Inventory->Consume(ResourceCost("Coins", 5), true, {}, {}, {});
    EXPECT_EQ(SavedText("InventoryServiceUserData"), R"([{"Key":"Coins","Value":0}])");
}

} // namespace

} // namespace Duskmere::Testing
