#pragma once

#include "foundation/eventbus/IEventListener.h"

namespace Duskmere {

/// Something happened in the game that a tutorial step may be waiting for.
struct TutorialActionTriggeredEvent : IDomainEvent {
    std::string EventName;
};

} // namespace Duskmere
