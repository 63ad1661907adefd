#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

/// The components of the boot and splash scenes, and the installers of the contexts.
void RegisterBootTypes(TypeRegistry& types);

} // namespace Duskmere
