/*
 * Declares the one call that enters the foundation's types into a registry.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

void RegisterFoundationTypes(TypeRegistry& types);

} // namespace Duskmere
