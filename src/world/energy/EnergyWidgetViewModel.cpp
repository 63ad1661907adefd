/*
 * Shows the energy amount, cap and refill time, and opens a popup when the counter is tapped. Each
 * frame compares the shown amount with the service's, and a difference refreshes all the
 * properties together.
 */
#include "world/energy/EnergyWidgetViewModel.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/energy/IEnergyService.h"
#include "world/screens/actions/ActivityMessagePopups.h"

namespace Duskmere {

void EnergyWidgetViewModel::Describe(TypeBuilder<EnergyWidgetViewModel>& type) {
    using Self = EnergyWidgetViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CurrentEnergyPoints, &Self::FormattedCurrentEnergyPoints, &Self::MaxEnergyPoints,
                    &Self::SecondsToReplenish, &Self::EnergyButtonPressed>();
    type.Inject<&Self::_energyService, &Self::_navigationService>();
}

void EnergyWidgetViewModel::OnEnable() {
    ViewModelBase::OnEnable();
    // Needed besides the check on every frame: an amount equal to the property's starting value
    // would show no difference there, and the cap and text would stay unset.
    Refresh();
}

void EnergyWidgetViewModel::OnUpdate() {
    // Only the amount is compared, so a new cap or refill time alone waits for the next refresh.
    if (CurrentEnergyPoints.Get() != _energyService->CurrentEnergyPoints()) {
        Refresh();
    }
}

void EnergyWidgetViewModel::Refresh() {
    CurrentEnergyPoints = _energyService->CurrentEnergyPoints();
    MaxEnergyPoints = _energyService->MaxEnergyPoints();
    SecondsToReplenish = _energyService->SecondsToReplenishEnergyPoint();
    // Built from the properties set just above, so it must come after them; 3 points of 25 read
    // "3/25".
    FormattedCurrentEnergyPoints = Format("{0}/{1}", CurrentEnergyPoints.Get(), MaxEnergyPoints.Get());
}

void EnergyWidgetViewModel::OpenEnergyPopup() {
    // The bar lies above the popups, so it can still be tapped while this one is open.
    if (GetNode().GetScene()->Manager().FindComponent<NotEnoughEnergyPopupViewModel>()) {
        return;
    }
    _navigationService->PushPopup(GlobalStrings::Popups::NotEnoughEnergyPopup, true, ScreenEnterAnimationType::None);
}

} // namespace Duskmere
