/*
 * Declares the call that adds the hub's types to a registry.
 */
#pragma once

#include "platform/reflection/Describe.h"
#include "ui/Namespaces.h"

namespace Duskmere {

void RegisterHubTypes(TypeRegistry& types);

} // namespace Duskmere
