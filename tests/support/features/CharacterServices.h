#pragma once

#include "foundation/Namespaces.h"
#include "platform/container/Container.h"

namespace Duskmere::Testing {

/// Binds the real services of characters, stats, skills, tags, inventory, levels, clothes and rewards, in the game's
/// order.
void BindCharacterServices(Container& services);

} // namespace Duskmere::Testing
