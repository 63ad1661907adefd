/*
 * Declares the call that adds the world screens' types to a registry.
 */
#pragma once

#include "ui/Namespaces.h"

namespace Platform {
class TypeRegistry;
}

namespace Duskmere {

void RegisterWorldScreenTypes(TypeRegistry& types);

} // namespace Duskmere
