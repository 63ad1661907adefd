#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

/// Lists the world's components and models that assets and bindings may name.
void RegisterWorldTypes(TypeRegistry& types);

} // namespace Duskmere
