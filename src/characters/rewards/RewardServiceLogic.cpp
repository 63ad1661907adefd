/*
 * Takes reward rows one at a time through a roll, an ownership check and a grant, and collects
 * those that got through. Grants take effect at once and are not undone, so a row that throws
 * leaves the earlier ones paid and returns no list.
 */
#include "characters/rewards/RewardServiceLogic.h"

#include "foundation/game/rewards/ResourceManagementExtensions.h"

namespace Duskmere {

RewardServiceLogic::RewardServiceLogic(Handle<IInventoryService> inventoryService,
                                       Handle<ICharactersService> charactersService, Handle<IRandom> random)
    : _inventoryService(std::move(inventoryService)), _charactersService(std::move(charactersService)),
      _random(std::move(random)) {}

std::vector<RewardData> RewardServiceLogic::RewardUser(const std::vector<RewardData>& rewards,
                                                       const std::string& source, const StringId& sourceId) {
    std::vector<RewardData> granted;
    for (const RewardData& reward : rewards) {
        // The roll comes first, so each row uses up one random number, even bond experience that
        // cannot be received. Ownership is asked after the rows before it were granted.
        if (WinsRoll(reward) && CanReceive(reward)) {
            Grant(reward, source, sourceId);
            granted.push_back(reward);
        }
    }
    return granted;
}

bool RewardServiceLogic::WinsRoll(const RewardData& reward) {
    // With a chance of 0.25, a roll of 0.2 wins and one of 0.3 loses.
    return _random->NextFloat() <= reward.Chance;
}

/// There is no bond with a contact that is not owned yet, and that must not cost the player the other rewards.
bool RewardServiceLogic::CanReceive(const RewardData& reward) const {
    // For other types the name need not be a character's id, so the service is not asked.
    return reward.Type != RewardType::BONDXP || _charactersService->IsCharacterOwned(CharacterId(reward.Name));
}

void RewardServiceLogic::Grant(const RewardData& reward, const std::string& source, const StringId& sourceId) {
    const RewardType& type = reward.Type;
    if (type == RewardType::STATS) {
        // Stats go to the main character, and the row's name says which stat. The row counts as
        // granted whatever the service makes of the increase.
        _charactersService->IncreaseStatIfPossible(CharacterConstants::MAIN_CHARACTER_ID, StatType(reward.Name),
                                                   reward.Amount);
    } else if (type == RewardType::RESOURCES || type == RewardType::LEVEL_UP_ITEMS) {
        _inventoryService->AddReward(ResourceManagementExtensions::ToResourceReward(reward), false, source, sourceId,
                                     type);
    } else if (type == RewardType::BONDXP) {
        _charactersService->AddBondXp(CharacterId(reward.Name), reward.Amount);
    } else if (type == RewardType::SHARDS) {
        _charactersService->AddShards(CharacterId(reward.Name), reward.Amount, source, sourceId);
    } else if (type == RewardType::CLOTHES) {
        // One piece is added, whatever the row's amount.
        _inventoryService->AddReward(ResourceReward(reward.Name, 1), false, source, sourceId, type);
    } else {
        // A new reward type needs its own branch above, or a winning row of that type ends the
        // whole call here.
        throw ArgumentOutOfRangeError(fmt::format("The type {} is not supported", type));
    }
}

} // namespace Duskmere
