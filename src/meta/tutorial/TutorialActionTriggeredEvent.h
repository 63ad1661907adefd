#pragma once

#include "meta/tutorial/TutorialEvents.h"

namespace Duskmere {

/// Something happened in the game that a tutorial step may be waiting for.
struct TutorialActionTriggeredEvent : TutorialEvent {
    explicit TutorialActionTriggeredEvent(std::string eventName) { EventName = std::move(eventName); }
};

} // namespace Duskmere
