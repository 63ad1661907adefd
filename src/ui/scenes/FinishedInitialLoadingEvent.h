#pragma once

#include "foundation/game/EventBase.h"

namespace Duskmere {

/// The UI scene is up, once per boot. The first game scene waits for this event's listeners.
struct FinishedInitialLoadingEvent : EventBase {};

} // namespace Duskmere
