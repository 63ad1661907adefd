/*
 * Turns energy calls into inventory operations on one resource id, so no second copy of the amount
 * can drift from the inventory's. Only the clock passes through the saved JSON.
 */
#include "world/energy/EnergyServiceData.h"

#include "characters/inventory/IInventoryService.h"

namespace Duskmere {
namespace {

constexpr char LastAdditionKey[] = "LastEnergyAddition";

} // namespace

int EnergyServiceData::CurrentEnergyPoints() const {
    return _inventoryService->GetResourceAmount(ENERGY_ID);
}

void EnergyServiceData::AddEnergyPoints(int amount) {
    // No cap is applied here: at 24 of 25, adding 5 asks for all 5. The refill limits its amount
    // beforehand.
    _inventoryService->AddReward(ResourceReward(ENERGY_ID.Name(), amount), true, {}, {}, {});
}

void EnergyServiceData::RemoveEnergyPoints(int amount) {
    _inventoryService->Consume(ResourceCost(ENERGY_ID.Name(), amount), true, {}, {}, {});
}

Json EnergyServiceData::Serialize() const {
    return Json::object({{LastAdditionKey, ToJson(LastEnergyAddition)}});
}

void EnergyServiceData::Deserialize(const Json& saved, UtcTime now) {
    // Whatever holds no time, an array too, counts as nothing saved.
    const Json* lastAddition = FindMember(saved, LastAdditionKey);
    // A null under the key counts as missing, and both give the caller's time.
    LastEnergyAddition = lastAddition && !lastAddition->is_null() ? FromJson<UtcTime>(*lastAddition) : now;
}

} // namespace Duskmere
