/*
 * Holds the rules for paying rewards apart from the service interface, with the inventory, the
 * characters and the source of chance passed in. It keeps no state of its own between calls.
 */
#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/inventory/IInventoryService.h"
#include "foundation/game/rewards/RewardData.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"

namespace Duskmere {

/// Rolls reward rows, and hands each winner to the service that keeps its kind.
class RewardServiceLogic {
public:
    RewardServiceLogic(Handle<IInventoryService> inventoryService, Handle<ICharactersService> charactersService,
                       Handle<IRandom> random);

    std::vector<RewardData> RewardUser(const std::vector<RewardData>& rewards, const std::string& source,
                                       const StringId& sourceId);

private:
    // Draws a new number on each call, so ask once for each row.
    bool WinsRoll(const RewardData& reward);
    bool CanReceive(const RewardData& reward) const;
    // Expects a row that passed both checks, and throws for an unsupported type.
    void Grant(const RewardData& reward, const std::string& source, const StringId& sourceId);

    Handle<IInventoryService> _inventoryService;
    Handle<ICharactersService> _charactersService;
    Handle<IRandom> _random;
};

} // namespace Duskmere
