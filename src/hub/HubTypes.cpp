/*
 * Puts the hub's view models, and the component that opens its first screens, into the registry
 * that the caller passes in.
 */
#include "hub/HubTypes.h"

#include "hub/GoToSleepPopupViewModel.h"
#include "hub/MainHubInitialViewOpener.h"
#include "hub/MainHubViewModel.h"
#include "hub/terms/GDPRViewModel.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterHubTypes(TypeRegistry& types) {
    types.Add<MainHubViewModel, MainHubInitialViewOpener, GDPRViewModel>();
    types.Add<GoToSleepPopupViewModel>();
}

} // namespace Duskmere
