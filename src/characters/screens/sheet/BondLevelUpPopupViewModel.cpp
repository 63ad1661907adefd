/*
 * Fills the popup from the one number in its screen data.
 */
#include "characters/screens/sheet/BondLevelUpPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void BondLevelUpPopupViewModel::Describe(TypeBuilder<BondLevelUpPopupViewModel>& type) {
    type.Base<ViewModelBase>();
    type.Properties<&BondLevelUpPopupViewModel::BondLevel, &BondLevelUpPopupViewModel::PreviousBondLevel>();
}

void BondLevelUpPopupViewModel::OnStart() {
    BondLevel = GetScreenData<BondLevelUpPopupViewModelData>()->BondLevel;
    // Worked out rather than passed in: reaching bond level 3 shows 2 as the previous one.
    PreviousBondLevel = BondLevel - 1;
}

} // namespace Duskmere
