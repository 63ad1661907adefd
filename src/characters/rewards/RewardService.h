/*
 * Puts the reward logic behind the service interface: each call goes straight to the one
 * `RewardServiceLogic` it owns, and the service keeps no other state.
 */
#pragma once

#include "characters/rewards/IRewardService.h"
#include "characters/rewards/RewardServiceLogic.h"

namespace Duskmere {

/// Grants the rewards of actions, missions, chapters, books and purchases.
class RewardService final : public Object, public IRewardService {
public:
    RewardService(Handle<IInventoryService> inventoryService, Handle<ICharactersService> charactersService,
                  Handle<IRandom> random)
        : _logic(std::move(inventoryService), std::move(charactersService), std::move(random)) {}

    std::vector<RewardData> RewardUser(const std::vector<RewardData>& rewards, const std::string& source,
                                       const StringId& sourceId) override {
        // Whatever the logic throws reaches the caller, and rows granted before that stay granted.
        return _logic.RewardUser(rewards, source, sourceId);
    }

private:
    RewardServiceLogic _logic;
};

} // namespace Duskmere
