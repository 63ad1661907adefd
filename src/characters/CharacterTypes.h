#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

/// Lists the character side's components and models that assets and bindings may name.
void RegisterCharacterTypes(TypeRegistry& types);

} // namespace Duskmere
