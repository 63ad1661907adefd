/*
 * Passes the new bond level to a popup, which shows it beside the one before.
 */
#pragma once

#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct BondLevelUpPopupViewModelData final : IScreenData {
    explicit BondLevelUpPopupViewModelData(int bondLevel) : BondLevel(bondLevel) {}

    // Const, so the level given to the constructor cannot change while the popup holds the data.
    const int BondLevel;
};

/// The popup that celebrates the bond level just reached.
class BondLevelUpPopupViewModel final : public ViewModelBase {
public:
    Property<int> BondLevel{this, "BondLevel"};
    Property<int> PreviousBondLevel{this, "PreviousBondLevel"};

    static void Describe(TypeBuilder<BondLevelUpPopupViewModel>& type);

private:
    void OnStart() override;
};

} // namespace Duskmere
