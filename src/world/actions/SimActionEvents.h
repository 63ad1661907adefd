#pragma once

#include "foundation/game/EventBase.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

/// The action's story has been set up.
struct SimActionStartedEvent : EventBase {
    Handle<const Duskmere::SimActionData> SimActionData;
};

/// The action's story has been played to its end, and its energy is spent.
struct SimActionDoneEvent : EventBase {
    Handle<const Duskmere::SimActionData> SimActionData;
};

/// The action's story was given up, before it began or on the way, since something that it needs failed: the player
/// has been told, it cost nothing, and it will not end.
struct SimActionGivenUpEvent : EventBase {
    Handle<const Duskmere::SimActionData> SimActionData;
};

/// The player wanted to play an action and could not pay for it.
struct OutOfEnergyEvent : EventBase {
    Duskmere::SimActionId SimActionId;
};

/// Asks for an action to be played. Its dispatch ends once the story is set up.
struct TriggerSimActionEvent : EventBase {
    Duskmere::SimActionId SimActionId;
    int EnergyCost = 0;
};

/// Asks for the campaign's first action to be queued, unless it is completed.
struct TryTriggerInitialSimActionEvent : EventBase {};

} // namespace Duskmere
