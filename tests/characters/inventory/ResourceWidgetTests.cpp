/*
 * Places a widget for coins when some are already held, and checks that its amount starts from the
 * holdings and then follows rewards, payments and a notice of given rewards.
 */
#include "characters/CharacterRulesTest.h"
#include "characters/CharacterTypes.h"
#include "characters/inventory/ResourceWidgetViewModel.h"

namespace Duskmere::Testing {
namespace {

using ResourceWidgetTest = CharacterRulesTest;

TEST_F(ResourceWidgetTest, FollowsWhatIsEarnedSpentAndGiven) {
    RegisterCharacterTypes(Types());
    LogIn();
    Give("Coins", 10);
    const auto widget = Instantiate(R"(<Node><ResourceWidgetViewModel resourceName="Coins"/></Node>)")
                            .GetComponent<ResourceWidgetViewModel>();
    EXPECT_EQ(widget->Amount.Get(), 10);

    Inventory->AddReward(ResourceReward("Coins", 5), false, {}, {}, {});
    EXPECT_EQ(widget->Amount.Get(), 15);

    Inventory->Consume(ResourceCost("Coins", 7), false, {}, {}, {});
    EXPECT_EQ(widget->Amount.Get(), 8);

    Give("Coins", 1);
    // The total is 10 + 5 - 7 + 1 = 9. The coin is in the inventory already, so counting the
    // notice on top would show 10.
    Bus->DispatchSync(RewardsGivenEvent{.GivenRewards = {{RewardType::RESOURCES, "Coins", 1, 1}}});
    EXPECT_EQ(widget->Amount.Get(), 9);
}

} // namespace

} // namespace Duskmere::Testing
