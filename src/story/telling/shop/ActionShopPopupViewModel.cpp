/*
 * Hands the shop that came with the screen data to the popup's view through a bindable property at
 * start.
 */
#include "story/telling/shop/ActionShopPopupViewModel.h"

namespace Duskmere {

void ActionShopPopupViewModel::Describe(TypeBuilder<ActionShopPopupViewModel>& type) {
    type.Base<ViewModelBase>();
    type.Properties<&ActionShopPopupViewModel::ActionShop>();
}

void ActionShopPopupViewModel::OnStart() {
    ActionShop = GetScreenData<ActionShopPopupViewScreenData>()->ActionShopBindable;
}

} // namespace Duskmere
