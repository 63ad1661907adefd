#pragma once

#include "platform/reflection/Describe.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The binders that every screen may use.
void RegisterBinderTypes(TypeRegistry& types);

} // namespace Duskmere
