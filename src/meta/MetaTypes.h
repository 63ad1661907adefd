#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

/// The tutorials and the debug console.
void RegisterMetaTypes(TypeRegistry& types);

} // namespace Duskmere
