/*
 * Joins the stock of resources, the table of their types and the login subscription behind
 * `IInventoryService`. Costs and rewards go straight to the user data, while the type table only
 * serves the two methods that split a cost. The login event fills the stock, so amounts read
 * before it do not include the saved ones.
 */
#pragma once

#include "characters/inventory/IInventoryService.h"
#include "characters/inventory/InventoryServiceUserData.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// Where granted resources land and costs are paid. A failing listener of its events never reaches the caller.
class InventoryService final : public Object,
                               public IInventoryService,
                               public IDisposable,
                               IEventListener<LoginDataEvent> {
public:
    InventoryService(Handle<IEventBus> eventBus, Handle<IUserDataSerializationService> serialization);

    void AddReward(const ResourceReward& reward, bool ignoreEvent, const std::optional<std::string>& source,
                   const std::optional<StringId>& sourceId, const std::optional<RewardType>& rewardType) override;
    int GetResourceAmount(const ResourceId& resourceId) const override;
    bool CanConsume(const ResourceCost& cost) const override { return _userData.CanConsumeResources(cost); }
    void Consume(const ResourceCost& cost, bool ignoreEvent, const std::optional<std::string>& source,
                 const std::optional<StringId>& sourceId, const std::optional<RewardType>& rewardType) override;

    ResourceCost GetAllCostFromType(const ResourceCost& source, std::string_view type) const override;
    ResourceCost FilterOutTypeFromCost(const ResourceCost& source, std::string_view type) const override;
    void RegisterResourceType(const ResourceId& id, std::string resourceType) override;

    // Matters only if no login has come, since the first one already ends the subscription.
    void Dispose() override { _login.Reset(); }

private:
    Task<> OnEvent(LoginDataEvent event) override;
    bool IsRegisteredAs(const std::string& id, std::string_view type) const;

    Handle<IEventBus> _eventBus;
    InventoryServiceUserData _userData;
    // From resource id to type. `RegisterResourceType` fills it, and it is not part of the saved
    // data.
    OrderedMap<std::string, std::string> _resourceTypes;
    // Declared last, so it is destroyed first and ends before the data that its event fills.
    Subscription _login;
};

} // namespace Duskmere
