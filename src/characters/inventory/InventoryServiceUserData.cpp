/*
 * Saves the resources as JSON and reads them back, registering itself as a serializer on
 * construction.
 */
#include "characters/inventory/InventoryServiceUserData.h"

#include "foundation/game/saving/JsonUtils.h"

namespace Duskmere {

InventoryServiceUserData::InventoryServiceUserData(IUserDataSerializationService& serialization)
    : _saving(serialization.RegisterUserDataSerializer(this)) {}

Json InventoryServiceUserData::Serialize() const {
    return ToJson(_resources);
}

void InventoryServiceUserData::Deserialize(const Json& saved) {
    // Collected aside, so that a negative amount further down throws before `_resources` is
    // touched.
    OrderedMap<std::string, std::int64_t> amounts;
    for (const auto& [id, amount] : JsonUtils::DeserializeObject<std::vector<ResourceAmount>>(saved)) {
        if (amount < 0) {
            throw NegativeValueResourcesException(fmt::format("Amount for {0} needs to be positive ({1})", id, amount));
        }
        // Zeros are left out: saved amounts of 5 and 0 load as one entry.
        if (amount > 0) {
            amounts.Set(id, amount);
        }
    }
    _resources = ResourceSet(std::vector<ResourceAmount>(amounts.begin(), amounts.end()));
}

} // namespace Duskmere
