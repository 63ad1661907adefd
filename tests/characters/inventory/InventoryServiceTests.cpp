/*
 * Gives, spends and reloads resources, and checks the amounts held, the events sent and the saved
 * text. The first login replaces the holdings with the saved ones, and a later one leaves them
 * alone. Rewards and payments are told on the bus unless the caller asks for silence.
 */
#include "../CharacterRulesTest.h"
#include "characters/inventory/InventoryEvents.h"

namespace Duskmere::Testing {
namespace {

using InventoryServiceTest = CharacterRulesTest;

TEST_F(InventoryServiceTest, ACostIsPaidWholeOrNotAtAll) {
    LogIn();
    EventRecorder<ItemSpentEvent> spent(*Bus);
    const ResourceCost cost(std::vector<ResourceAmount>{{"Coins", 10}, {"Cog", 2}});
    Give("Coins", 15);
    Give("Cog", 1);

    // The coins would suffice, but one cog is missing, so nothing is taken. Later 15 - 10 - 1
    // leaves 4, and the silent payment of 1 sends no event.
    EXPECT_THROW(Inventory->Consume(cost, false, "Shop", {}, {}), NotEnoughResourcesException);
    EXPECT_EQ(Held("Coins"), 15);

    Give("Cog", 1);
    Inventory->Consume(cost, false, "Shop", {}, {});
    Inventory->Consume(ResourceCost("Coins", 1), true, {}, {}, {});
    EXPECT_EQ(Held("Coins"), 4);
    ASSERT_EQ(spent.Events.size(), 1);
    EXPECT_EQ(spent.Events[0].Cost, cost);
    EXPECT_EQ(spent.Events[0].Source, "Shop");
}

// OnEvent is no coroutine, so the error leaves the call itself instead of resting in a returned
// task.
class FailingListener final : public Object, IEventListener<ItemEarnedEvent> {
    Task<> OnEvent(ItemEarnedEvent) override { throw Error("The counter broke"); }
};

TEST_F(InventoryServiceTest, AFailingListenerDoesNotFailTheReward) {
    LogIn();
    const auto listener = std::make_shared<FailingListener>();
    Bus->AddListener<ItemEarnedEvent>(listener.get());

    Inventory->AddReward(ResourceReward("Coins", 3), false, {}, {}, {});
    EXPECT_EQ(Held("Coins"), 3);
    EXPECT_THAT(Logs.TakeErrors(), testing::ElementsAre(testing::HasSubstr("The counter broke")));
}

TEST_F(InventoryServiceTest, TheFirstLoginReplacesWhatWasHeld) {
    Give("Early", 1);
    // The later Coins row wins but keeps the first one's place, and the zero row is dropped. Cog
    // is saved in full past the int range, while the amount that Held reports is capped.
    Player["InventoryServiceUserData"] = ParseJson(R"([{"Key": "Coins", "Value": 1}, {"Key": "Spent", "Value": 0},
        {"Key": "Cog", "Value": 5000000000}, {"Key": "Coins", "Value": 7}])");
    LogIn();
    Player["InventoryServiceUserData"] = Json::array();
    LogIn();
    EXPECT_EQ(SavedText("InventoryServiceUserData"), R"([{"Key":"Coins","Value":7},{"Key":"Cog","Value":5000000000}])");
    EXPECT_EQ(Held("Cog"), std::numeric_limits<int>::max());
}

TEST_F(InventoryServiceTest, ASavedDebtFailsTheLogin) {
    // A valid later row for Coins does not make up for the debt in the first.
    Player["InventoryServiceUserData"] = ParseJson(R"([{"Key": "Coins", "Value": -4}, {"Key": "Coins", "Value": 4}])");
    EXPECT_EQ(
        FailureOf([&] { LogIn(); }),
        "The saved state's part InventoryServiceUserData cannot be read: Amount for Coins needs to be positive (-4)");
}

} // namespace

} // namespace Duskmere::Testing
