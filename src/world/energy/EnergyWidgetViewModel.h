#pragma once

#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class IEnergyService;
class IScreensNavigationService;

/// The energy counter in the top bar. It watches the amount every frame, since rewards of energy are not announced.
class EnergyWidgetViewModel final : public ViewModelBase {
public:
    Property<int> CurrentEnergyPoints{this, "CurrentEnergyPoints"};
    Property<std::string> FormattedCurrentEnergyPoints{this, "FormattedCurrentEnergyPoints"};
    Property<int> MaxEnergyPoints{this, "MaxEnergyPoints"};
    /// As it was when the amount last changed.
    Property<int> SecondsToReplenish{this, "SecondsToReplenish"};
    CommandProperty EnergyButtonPressed{this, "EnergyButtonPressed", &EnergyWidgetViewModel::OpenEnergyPopup};

    static void Describe(TypeBuilder<EnergyWidgetViewModel>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Refresh();
    void OpenEnergyPopup();

    Injected<IEnergyService> _energyService;
    Injected<IScreensNavigationService> _navigationService;
};

} // namespace Duskmere
