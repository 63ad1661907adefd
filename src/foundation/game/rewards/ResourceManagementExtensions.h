#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/rewards/RewardData.h"

namespace Duskmere::ResourceManagementExtensions {

/// The price of a shop item: any record with a `Currency` and a `Price`.
template <class ShopItem>
ResourceCost ToResourceCost(const ShopItem& item) {
    return ResourceCost(item.Currency.Name(), item.Price);
}

inline ResourceReward ToResourceReward(const RewardData& reward) {
    return ResourceReward(reward.Name, reward.Amount);
}

} // namespace Duskmere::ResourceManagementExtensions
