#include "characters/CharacterTypes.h"

#include "characters/inventory/ResourceIconBindable.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<ResourceIconBindable>();
}

} // namespace Duskmere
