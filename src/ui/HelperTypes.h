#pragma once

#include "platform/reflection/Describe.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The small components that templates carry: navigation, tabs, layout, touch, timing and scene effects.
void RegisterHelperTypes(TypeRegistry& types);

} // namespace Duskmere
