#pragma once

#include "foundation/game/rewards/RewardData.h"

namespace Duskmere {

/// Pays out for everything that the player does.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    /// Rolls each row's chance, grants the winners and returns them in order. Bond experience for a contact that is not
    /// owned is not granted. The caller announces the result with `RewardsGivenEvent`.
    virtual std::vector<RewardData> RewardUser(const std::vector<RewardData>& rewards, const std::string& source,
                                               const StringId& sourceId) = 0;
};

} // namespace Duskmere
