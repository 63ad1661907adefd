/*
 * Checks what shop entries show for rewards and episodes, using plain item data and no running
 * platform.
 */
#include "world/shop/popup/ActionShopItemBindable.h"

#include <gtest/gtest.h>

namespace Duskmere::Testing {
namespace {

TEST(ShopEntries, ShowTheExtraRewardBeforeTheBaseOne) {
    ActionShopItemData item;
    // Holds the item by reference and builds a new entry at each call, so every check sees the
    // rewards set just before it.
    const auto entry = [&] { return std::make_shared<ActionShopItemBindable>(item, "", nullptr, true, true); };
    EXPECT_FALSE(entry()->HasReward);
    item.BaseRewards = {{.Type = RewardType::RESOURCES, .Name = "Energy"}};
    EXPECT_EQ(entry()->RewardName.Get(), "Energy");
    // The base reward stays in place, so Charm shows that the extra one goes first.
    item.ExtraRewardsIfActionSucceed = {{.Type = RewardType::STATS, .Name = "Charm"}};
    EXPECT_EQ(entry()->RewardName.Get(), "Charm");
}

TEST(ShopEntries, AnEpisodeThatIsNotYetWatchedIsTheNextOne) {
    ActionShopItemData show;
    show.Name = "Space Court";
    const auto episode = [&](bool isConsumed) {
        return std::make_shared<SubscriptionActionShopItemBindable>(show, 2, "", nullptr, isConsumed, !isConsumed,
                                                                    false);
    };
    // With the number 2, a watched episode is shown as 2 and one not yet watched as 2 + 1 = 3.
    EXPECT_EQ(episode(true)->ChoiceText.Get(), "Space Court Ep.2");
    EXPECT_EQ(episode(false)->ChoiceText.Get(), "Space Court Ep.3");
    EXPECT_FALSE(episode(true)->OnTouchDone->CanExecute());
}

} // namespace
} // namespace Duskmere::Testing
