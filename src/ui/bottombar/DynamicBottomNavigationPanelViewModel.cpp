/*
 * Offers the register's ids to bindings. They are copied in `OnEnable`, so an id registered after
 * that waits for the next one.
 */
#include "ui/bottombar/DynamicBottomNavigationPanelViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void DynamicBottomNavigationPanelViewModel::Describe(TypeBuilder<DynamicBottomNavigationPanelViewModel>& type) {
    using Self = DynamicBottomNavigationPanelViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::WidgetIds>();
    type.Inject<&Self::_register>();
}

} // namespace Duskmere
