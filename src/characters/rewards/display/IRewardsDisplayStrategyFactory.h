#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "platform/core/Handle.h"

namespace Duskmere {

class SimActionData;

/// Chooses how an action previews its rewards.
class IRewardsDisplayStrategyFactory {
public:
    virtual ~IRewardsDisplayStrategyFactory() = default;

    /// Ask once the action has its shop items and matching groups.
    virtual std::shared_ptr<IRewardsDisplayStrategy>
    GetRewardsDisplayStrategy(Handle<const SimActionData> simActionData) const = 0;
};

} // namespace Duskmere
