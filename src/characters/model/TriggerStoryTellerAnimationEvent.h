#pragma once

#include "foundation/game/EventBase.h"

#include <string>

namespace Duskmere {

/// A story asks the character who stands in its environment for an animation.
struct TriggerStoryTellerAnimationEvent : EventBase {
    std::string AnimationName;
};

} // namespace Duskmere
