#include "app/GameTypes.h"

#include "app/installers/FrameworkInstallers.h"
#include "foundation/FoundationTypes.h"

namespace Duskmere {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterFrameworkInstallerTypes(types);
}

} // namespace Duskmere
