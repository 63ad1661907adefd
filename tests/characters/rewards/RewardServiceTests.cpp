/*
 * Hands rows of rewards to a reward service whose random source is fixed, and checks who receives
 * each kind and which rows are returned as won. The fixture logs in while it is constructed, so
 * recorders made in a test miss the login. Rows that lose their roll, or a bond with a contact not
 * yet owned, are left out of the result.
 */
#include "../CharacterRulesTest.h"
#include "characters/inventory/InventoryEvents.h"
#include "characters/rewards/RewardService.h"
#include "foundation/game/ids/StoryIds.h"

namespace Duskmere::Testing {
namespace {

class AlwaysHalf final : public Object, public IRandom {
public:
    float NextFloat() override { return 0.5F; }
    int NextInt(int min, int max) override { return (min + max) / 2; }
};

class RewardServiceTest : public CharacterRulesTest {
protected:
    RewardServiceTest() { LogIn(); }

    std::vector<RewardData> Reward(const std::vector<RewardData>& rewards) {
        // The service gets a pointer to this local, which works because the service is a temporary
        // that ends before it.
        AlwaysHalf random;
        return RewardService(Inventory, Characters, &random)
            .RewardUser(rewards, "MissionCompleted", MissionId("M1", StoryType::MAIN));
    }
};

TEST_F(RewardServiceTest, EachKindReachesItsKeeper) {
    EventRecorder<ItemEarnedEvent> earned(*Bus);
    const std::vector<RewardData> rewards{
        {RewardType::STATS, "Charm", 1, 2},        {RewardType::RESOURCES, "Coins", 1, 30},
        {RewardType::LEVEL_UP_ITEMS, "Cog", 1, 4}, {RewardType::CLOTHES, "Tee", 1, 5},
        {RewardType::SHARDS, "Birch", 1, 6},       {RewardType::BONDXP, "Ash", 1, 7},
    };
    EXPECT_EQ(Reward(rewards), rewards);

    EXPECT_EQ(Characters->GetStatValue(Heroine, StatType::CHARM), 12);
    EXPECT_EQ(Held("Coins"), 30);
    EXPECT_EQ(Held("Cog"), 4);
    // The row says 5, but clothes are given as a single piece; the returned row still says 5.
    EXPECT_EQ(Held("Tee"), 1);
    EXPECT_EQ(Characters->GetShards(Birch), 6);
    EXPECT_EQ(Characters->GetBondXp(Ash), 7);
    // Six rows send four events: coins, cog, tee and shards are earned items, while the stat and
    // the bond experience are not.
    ASSERT_EQ(earned.Events.size(), 4);
    for (const ItemEarnedEvent& event : earned.Events) {
        EXPECT_EQ(event.Source, "MissionCompleted");
        EXPECT_TRUE(event.SourceId.value().Is<MissionId>());
    }
}

TEST_F(RewardServiceTest, ARowWinsWhenTheRollIsAtMostItsChance) {
    const RewardData even{RewardType::RESOURCES, "Coins", 0.5F, 1};
    // 0.49 loses to the roll of 0.5, and 0.5 wins. The unknown type goes unnoticed at chance 0,
    // since it is an error only once its row has won.
    EXPECT_THAT(Reward({{RewardType::RESOURCES, "Coins", 0.49F, 10}, even, {RewardType("Hugs"), "Ash", 0, 1}}),
                testing::ElementsAre(even));
    EXPECT_EQ(Held("Coins"), 1);
    EXPECT_EQ(FailureOf([&] { Reward({{RewardType("Hugs"), "Ash", 1, 1}}); }), "The type Hugs is not supported");
}

TEST_F(RewardServiceTest, ABondWithAContactNotYetOwnedCostsNoOtherReward) {
    const RewardData coins{RewardType::RESOURCES, "Coins", 1, 5};
    // AddBondXp throws for a character that is not owned, so Birch's row must be passed over for
    // the coins behind it to arrive.
    EXPECT_THAT(Reward({{RewardType::BONDXP, "Birch", 1, 10}, coins}), testing::ElementsAre(coins));
    EXPECT_EQ(Characters->GetBondXp(Birch), 0);
}

} // namespace

} // namespace Duskmere::Testing
