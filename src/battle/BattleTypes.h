#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

/// Lists the battle's components, models and settings that assets and bindings may name.
void RegisterBattleTypes(TypeRegistry& types);

} // namespace Duskmere
