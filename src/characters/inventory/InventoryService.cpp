/*
 * Keeps the player's resources in `_userData` and reports changes on the event bus. Grants and
 * payments first change the amounts and then send an event, unless the caller asks for none. A
 * separate table of resource types splits costs by kind, and the saved amounts are read at the
 * first login.
 */
#include "characters/inventory/InventoryService.h"

#include "characters/inventory/InventoryEvents.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/core/Saturating.h"

namespace Duskmere {

// Subscribes through the member, because the parameter has already been moved from.
InventoryService::InventoryService(Handle<IEventBus> eventBus, Handle<IUserDataSerializationService> serialization)
    : _eventBus(std::move(eventBus)), _userData(*serialization), _login(_eventBus->Subscribe<LoginDataEvent>(this)) {}

void InventoryService::AddReward(const ResourceReward& reward, bool ignoreEvent,
                                 const std::optional<std::string>& source, const std::optional<StringId>& sourceId,
                                 const std::optional<RewardType>& rewardType) {
    // The amounts change before the event goes out, so a listener that reads them back sees the
    // new total.
    _userData.AddResources(reward);
    if (!ignoreEvent) {
        const ItemEarnedEvent event{.Item = reward, .Source = source, .SourceId = sourceId, .RewardType = rewardType};
        _eventBus->Dispatch(event).Forget();
    }
}

/// A fortune beyond an `int` reads as the largest one, rather than as a debt.
int InventoryService::GetResourceAmount(const ResourceId& resourceId) const {
    return SaturateToInt(_userData.GetResource(resourceId));
}

void InventoryService::Consume(const ResourceCost& cost, bool ignoreEvent, const std::optional<std::string>& source,
                               const std::optional<StringId>& sourceId, const std::optional<RewardType>& rewardType) {
    // A cost that cannot be paid throws here, so no event is sent for it.
    _userData.ConsumeResources(cost);
    if (!ignoreEvent) {
        const ItemSpentEvent event{.Cost = cost, .Source = source, .SourceId = sourceId, .RewardType = rewardType};
        _eventBus->Dispatch(event).Forget();
    }
}

ResourceCost InventoryService::GetAllCostFromType(const ResourceCost& source, std::string_view type) const {
    // Generic means absent from the table. With only `gem` registered, a cost of 100 `coin` and 3
    // `gem` gives 100 `coin` for the generic type and 3 `gem` for the type of `gem`.
    const bool isGeneric = type == GlobalStrings::ResourceTypes::TYPE_GENERIC;
    return source.Filter([&](const std::string& id, std::int64_t) {
        return isGeneric ? !_resourceTypes.Contains(id) : IsRegisteredAs(id, type);
    });
}

ResourceCost InventoryService::FilterOutTypeFromCost(const ResourceCost& source, std::string_view type) const {
    // The generic type has no special meaning here: an unregistered id stays in the cost whatever
    // the type.
    return source.Filter([&](const std::string& id, std::int64_t) { return !IsRegisteredAs(id, type); });
}

void InventoryService::RegisterResourceType(const ResourceId& id, std::string resourceType) {
    _resourceTypes.Set(id.Name(), std::move(resourceType));
}

Task<> InventoryService::OnEvent(LoginDataEvent event) {
    // Only the first login is read; loading replaces all amounts, so another one would undo what
    // was earned or spent since.
    _login.Reset();
    event.ReadSavedState(InventoryServiceUserData::SaveKey,
                         [this](const Json& saved) { _userData.Deserialize(saved); });
    return {};
}

bool InventoryService::IsRegisteredAs(const std::string& id, std::string_view type) const {
    const std::string* registered = _resourceTypes.Find(id);
    return registered && *registered == type;
}

} // namespace Duskmere
