#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Handle.h"

#include <string>

namespace Duskmere {

class MissionData;
class SimActionData;

/// Where the story script of an action lies. `mission` is the one that owns it, and empty for a repeatable activity.
std::string StoryScriptPath(const SimActionData& action, const Handle<const MissionData>& mission);

} // namespace Duskmere
