#pragma once

#include "platform/reflection/TypeRegistry.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The reward screen, the reward icons and the popups that they open.
void RegisterRewardTypes(TypeRegistry& types);

} // namespace Duskmere
