#pragma once

#include "platform/json/TableRules.h"

namespace Duskmere {

/// Every section of the configuration and the new player's saved state, described once: each column's type, what it
/// may hold, whether it is required, and which section an id in it points at. The authoring check and the local
/// backend hold the content against it, so that no mistake reaches a player.
Platform::TableRules DescribeConfiguration();

} // namespace Duskmere
