#include "app/GameTypes.h"

#include "app/installers/FrameworkInstallers.h"
#include "characters/CharacterTypes.h"
#include "databinding/DataBindingTypes.h"
#include "foundation/FoundationTypes.h"

namespace Duskmere {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    Brindle::DataBinding::RegisterDataBindingTypes(types);
    RegisterCharacterTypes(types);
    RegisterFrameworkInstallerTypes(types);
}

} // namespace Duskmere
