#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "characters/rewards/views/RewardBindable.h"

namespace Duskmere {

/// Lists every reward of an action's preview, whatever its days.
inline void AddRewardsOf(const std::vector<RewardGroupToDisplay>& groups,
                         ObservableList<std::shared_ptr<RewardBindable>>& list) {
    for (const RewardGroupToDisplay& group : groups) {
        list.AddRange(RewardBindable::FromRewardData(group.Rewards));
    }
}

} // namespace Duskmere
