/*
 * Adds the boot controller and the global installer to the registry it is given, in one call.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/framework/appevents/WeyrholtBootController.h"
#include "foundation/framework/installers/TLInstaller.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterFoundationTypes(TypeRegistry& types) {
    types.Add<WeyrholtBootController, GlobalTLInstaller>();
}

} // namespace Duskmere
