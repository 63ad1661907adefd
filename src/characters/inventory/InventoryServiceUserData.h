#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/saving/IUserDataSerializationService.h"

namespace Duskmere {

/// The saved amounts. One that is spent down to 0 is still saved, and is dropped at the next login.
class InventoryServiceUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "InventoryServiceUserData";

    explicit InventoryServiceUserData(IUserDataSerializationService& serialization);

    std::int64_t GetResource(const ResourceId& id) const { return _resources.Get(id.Name()); }
    void AddResources(const ResourceReward& reward) { _resources.Add(reward); }
    bool CanConsumeResources(const ResourceCost& cost) const { return _resources.CanPurchase(cost); }
    void ConsumeResources(const ResourceCost& cost) { _resources.Purchase(cost); }

    Json Serialize() const override;
    /// A negative amount is a `NegativeValueResourcesException`.
    void Deserialize(const Json& saved);
    void Dispose() { _saving.Reset(); }

private:
    ResourceSet _resources;
    Subscription _saving;
};

} // namespace Duskmere
