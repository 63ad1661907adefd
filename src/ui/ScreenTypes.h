#pragma once

#include "platform/reflection/Describe.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The screens' root, bars, messages, back buttons and scene flow.
void RegisterScreenTypes(TypeRegistry& types);

} // namespace Duskmere
