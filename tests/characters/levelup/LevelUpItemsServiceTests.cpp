/*
 * Levels characters up by paying from the inventory, and checks the price, the event of each
 * payment and the point where levelling ends. For Ash the price joins coins with items set for
 * that character, and it changes from level to level. The tests log in first and then give what is
 * to be spent.
 */
#include "../CharacterRulesTest.h"
#include "characters/catalogue/CharacterEvents.h"
#include "characters/inventory/InventoryEvents.h"
#include "characters/levelup/ILevelUpItemsService.h"

namespace Duskmere::Testing {
namespace {

class LevelUpItemsServiceTest : public CharacterRulesTest {
protected:
    // The handle is dropped on return, so the service must be kept alive elsewhere for the
    // reference to stay valid.
    ILevelUpItemsService& Levels() { return *Services().Resolve<ILevelUpItemsService>(); }
};

TEST_F(LevelUpItemsServiceTest, ALevelCostsCurrencyAndTheCharactersOwnItems) {
    LogIn();
    const ResourceCost cost = Levels().GetLevelUpNeededResources(Ash);
    const ResourceCost price("Coins", 10);
    const ResourceCost items(std::vector<ResourceAmount>{{"Cog", 1}, {"Thread", 3}});
    EXPECT_EQ(cost, price.Add(items));
    EXPECT_EQ(Inventory->GetAllCostFromType(cost, "ResourceGeneric"), price);
    EXPECT_EQ(Inventory->GetAllCostFromType(cost, "ResourceLevelItemId"), items);
    EXPECT_EQ(Inventory->FilterOutTypeFromCost(cost, "ResourceLevelItemId"), price);
    // Filtering out the generic type leaves the price whole, although GetAllCostFromType does find
    // the coins under that same name.
    EXPECT_EQ(Inventory->FilterOutTypeFromCost(cost, "ResourceGeneric"), cost);
}

TEST_F(LevelUpItemsServiceTest, PaysForEachLevelUntilTheRowsRunOut) {
    LogIn();
    EventRecorder<ItemSpentEvent> spent(*Bus);
    EventRecorder<OnLevelUpCharacter> risen(*Bus);
    Give("Coins", 100);
    Give("Cog", 1);
    EXPECT_EQ(FailureOf([&] { Levels().LevelUpCharacter(Ash); }),
              "Trying to level up character Ash when isn't possible");

    // The attempt refused for lack of thread has cost nothing. The two that follow cost 10 and 20
    // coins, 100 - 30 = 70, and the second needs no thread.
    Give("Thread", 3);
    Levels().LevelUpCharacter(Ash);
    Levels().LevelUpCharacter(Ash);
    EXPECT_TRUE(Levels().IsCharacterAtMaxLevel(Ash));
    EXPECT_THROW(Levels().LevelUpCharacter(Ash), Error);

    EXPECT_EQ(Characters->GetLevel(Ash), 3);
    EXPECT_EQ(Held("Coins"), 70);
    EXPECT_EQ(Held("Thread"), 0);
    EXPECT_EQ(risen.Events.size(), 2);
    ASSERT_EQ(spent.Events.size(), 2);
    EXPECT_EQ(spent.Events[0].Source, "CharacterView");
    EXPECT_EQ(spent.Events[0].RewardType, RewardType::LEVEL_UP_ITEMS);
}

TEST_F(LevelUpItemsServiceTest, TheHeroinePaysByHerOwnRowsAndStopsWhereTheyEnd) {
    LogIn();
    Give("Coins", 100);
    Levels().LevelUpCharacter(Heroine);
    EXPECT_EQ(Held("Coins"), 95);
    EXPECT_TRUE(Levels().IsCharacterAtMaxLevel(Heroine));
    // The 95 coins left do not matter, because there is no further row to price a level.
    EXPECT_FALSE(Levels().CanCharacterLevelUp(Heroine));
}

TEST_F(LevelUpItemsServiceTest, AskingForAnItemThatTheCharacterLacksIsAnError) {
    LogIn();
    Characters->UnlockCharacter(Birch);
    // A missing item is reported rather than treated as a cheaper level.
    EXPECT_EQ(FailureOf([&] { Levels().GetLevelUpNeededResources(Birch); }), "Character Birch has no level-up item 1");
}

} // namespace

} // namespace Duskmere::Testing
