#pragma once

#include "foundation/game/rewards/RewardData.h"

#include <memory>

namespace Duskmere {

/// Rewards that an action's preview lists together.
struct RewardGroupToDisplay {
    explicit RewardGroupToDisplay(std::vector<RewardData> rewards) : Rewards(std::move(rewards)) {}
    RewardGroupToDisplay(std::string title, std::vector<RewardData> rewards)
        : Title(std::move(title)), Rewards(std::move(rewards)) {}

    /// The days on which they are paid, as in "MON - WED"; empty for an untitled group.
    std::string Title;
    std::vector<RewardData> Rewards;
};

/// Says what an action can pay, before it is played.
class IRewardsDisplayStrategy {
public:
    virtual ~IRewardsDisplayStrategy() = default;

    virtual std::vector<RewardGroupToDisplay> GetRewardsToDisplay() const = 0;
};

} // namespace Duskmere
