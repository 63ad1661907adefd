#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

/// Every counted thing that the player owns: currencies, energy, level-up items and clothes.
/// The source, its id and the reward type only go into the event, which `ignoreEvent` leaves out.
class IInventoryService {
public:
    virtual ~IInventoryService() = default;

    virtual void AddReward(const ResourceReward& reward, bool ignoreEvent, const std::optional<std::string>& source,
                           const std::optional<StringId>& sourceId, const std::optional<RewardType>& rewardType) = 0;
    virtual int GetResourceAmount(const ResourceId& resourceId) const = 0;
    virtual bool CanConsume(const ResourceCost& cost) const = 0;
    /// Pays all of the cost, or throws `NotEnoughResourcesException` and pays none.
    virtual void Consume(const ResourceCost& cost, bool ignoreEvent, const std::optional<std::string>& source,
                         const std::optional<StringId>& sourceId, const std::optional<RewardType>& rewardType) = 0;

    /// The part of a cost that is of one of `GlobalStrings::ResourceTypes`. What has no type is generic.
    virtual ResourceCost GetAllCostFromType(const ResourceCost& source, std::string_view type) const = 0;
    /// The cost without the resources that were registered with the type.
    virtual ResourceCost FilterOutTypeFromCost(const ResourceCost& source, std::string_view type) const = 0;
    virtual void RegisterResourceType(const ResourceId& id, std::string resourceType) = 0;
};

} // namespace Duskmere
