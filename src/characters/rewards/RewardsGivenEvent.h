#pragma once

#include "foundation/game/EventBase.h"
#include "foundation/game/rewards/RewardData.h"

namespace Duskmere {

/// Announces what `IRewardService::RewardUser` has just granted, which may be nothing.
struct RewardsGivenEvent : EventBase {
    /// The action or mission that paid; `Is<SimActionId>()` and `Is<MissionId>()` tell which.
    StringId SourceId;
    std::vector<RewardData> GivenRewards;
    /// True only for what was bought in an action's shop.
    bool ChoiceRewards = false;
};

} // namespace Duskmere
