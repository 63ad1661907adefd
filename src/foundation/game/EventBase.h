#pragma once

#include "foundation/eventbus/IEventListener.h"

namespace Duskmere {

/// The base of the game's own events. They are aggregates: `EnergyChangedEvent{.Points = 3}`.
struct EventBase : IDomainEvent {};

} // namespace Duskmere
