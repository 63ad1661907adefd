/*
 * Shows the amount of one resource, chosen by a configured name, and listens to three events to
 * stay current. `OnCreate` sets the name, reads the first amount and then subscribes; the handlers
 * all update through `Refresh`.
 */
#pragma once

#include "characters/inventory/IInventoryService.h"
#include "characters/inventory/InventoryEvents.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// A counter of one resource, such as the coins in the top bar.
class ResourceWidgetViewModel final : public ViewModelBase,
                                      IEventListener<RewardsGivenEvent>,
                                      IEventListener<ItemEarnedEvent>,
                                      IEventListener<ItemSpentEvent> {
public:
    Property<ResourceId> Name{this, "Name"};
    Property<int> Amount{this, "Amount"};

    static void Describe(TypeBuilder<ResourceWidgetViewModel>& type);

private:
    void OnCreate() override;
    Task<> OnEvent(RewardsGivenEvent event) override;
    Task<> OnEvent(ItemEarnedEvent event) override;
    Task<> OnEvent(ItemSpentEvent event) override;
    void Refresh();

    // Must be set before `OnCreate`, which copies it into `Name`; the reward handler compares
    // against it as well.
    std::string _resourceName;
    Injected<IInventoryService> _inventoryService;
    Injected<IEventBus> _eventBus;
};

} // namespace Duskmere
