/*
 * Describes the screen settings and binds the one settings asset in the container for others to
 * resolve.
 */
#include "ui/screens/ViewConfig.h"

#include "platform/container/Container.h"

namespace Duskmere {

// Authored in seconds: 1.5 reads as 1500 through `TimeToHideInMilliseconds`, which cuts off any
// fraction of a millisecond.
void ToastsViewConfig::Describe(TypeBuilder<ToastsViewConfig>& type) {
    type.Fields<&ToastsViewConfig::TimeToHide>();
}

void ViewConfig::Describe(TypeBuilder<ViewConfig>& type) {
    type.Base<Asset>();
    type.Fields<&ViewConfig::ToastsViewConfig>();
}

void ViewConfigInstaller::Describe(TypeBuilder<ViewConfigInstaller>& type) {
    type.Base<InstallerAsset>();
    type.Fields<&ViewConfigInstaller::_viewConfig>();
}

void ViewConfigInstaller::InstallBindings(Container& container) {
    container.BindInstance(_viewConfig);
}

} // namespace Duskmere
