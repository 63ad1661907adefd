/*
 * Keeps a displayed amount in step with the inventory by reading it again after events about
 * rewards, earnings and payments.
 */
#include "characters/inventory/ResourceWidgetViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void ResourceWidgetViewModel::Describe(TypeBuilder<ResourceWidgetViewModel>& type) {
    using Self = ResourceWidgetViewModel;
    type.Base<ViewModelBase>();
    type.Fields<&Self::_resourceName>();
    type.Properties<&Self::Name, &Self::Amount>();
    type.Inject<&Self::_inventoryService, &Self::_eventBus>();
}

void ResourceWidgetViewModel::OnCreate() {
    // `Refresh` looks the amount up by `Name`, so this comes first.
    Name = ResourceId(_resourceName);
    Refresh();
    Hold(_eventBus->Subscribe<RewardsGivenEvent, ItemEarnedEvent, ItemSpentEvent>(this));
}

Task<> ResourceWidgetViewModel::OnEvent(RewardsGivenEvent event) {
    // Rewards that do not include this resource are ignored.
    if (std::ranges::count(event.GivenRewards, _resourceName, &RewardData::Name) > 0) {
        Refresh();
    }
    return {};
}

Task<> ResourceWidgetViewModel::OnEvent(ItemEarnedEvent) {
    Refresh();
    return {};
}

Task<> ResourceWidgetViewModel::OnEvent(ItemSpentEvent) {
    Refresh();
    return {};
}

void ResourceWidgetViewModel::Refresh() {
    // Reads the total instead of adding what an event reports, so two events about one gain do not
    // count it twice.
    Amount = _inventoryService->GetResourceAmount(Name);
}

} // namespace Duskmere
