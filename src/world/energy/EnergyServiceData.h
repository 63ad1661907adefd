#pragma once

#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "platform/core/Clock.h"

namespace Duskmere {

class IInventoryService;

struct EnergyServiceConfiguration {
    int MaxEnergyPoints = 25;
    int SecondsToReplenishOnePoint = 5;
};

/// The player's energy. The amount is a resource of the inventory, which saves it; only the refill's clock is saved
/// here.
class EnergyServiceData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "EnergyServiceData";
    static inline const ResourceId ENERGY_ID{"Energy"};

    explicit EnergyServiceData(Handle<IInventoryService> inventoryService)
        : _inventoryService(std::move(inventoryService)) {}

    /// When the interval to the next point began.
    UtcTime LastEnergyAddition;

    int CurrentEnergyPoints() const;
    // The inventory sends no event for either.
    void AddEnergyPoints(int amount);
    void RemoveEnergyPoints(int amount);

    Json Serialize() const override;
    void Deserialize(const Json& saved, UtcTime now);

private:
    Handle<IInventoryService> _inventoryService;
};

} // namespace Duskmere
