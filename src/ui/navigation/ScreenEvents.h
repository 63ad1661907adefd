#pragma once

#include "foundation/game/EventBase.h"

#include <string>

namespace Duskmere {

/// A view has begun to enter. Popups and toasts send no events.
struct ScreenPushedEvent : EventBase {
    std::string ScreenId;
};

/// A view has begun to leave or, without an animation, has left.
struct ScreenPoppedEvent : EventBase {
    std::string ScreenId;
};

} // namespace Duskmere
