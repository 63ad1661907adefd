#pragma once

#include "platform/json/CellRules.h"

/// Whether a new player can ever play each action of the stories and of the repeatable activities. A new player has
/// completed nothing; a story action opens once the step before it in its mission is done and every action that its
/// unlock names is completed; an activity counts as completed never, so it unlocks nothing. Followed from there, every
/// action that nobody can reach is named once: at its unlock when that is what holds it, else at its id.
///
/// Unlocks that the login cannot read in order are named by `ConfigRules::UnlockedBy` and not followed here, so the
/// only ways to wait forever are an action that waits for itself or for a later step of its own mission, an activity
/// named as an unlock, and whatever waits on those.
namespace Duskmere::UnlockReach {

/// For an unlock column ("_A1UnlockedBy", "_GAUnlockedBy"): the first piece that keeps the row's action locked.
Platform::CellRules::Rule UnlockThatHappens();

/// For an action's id column ("_A2ID"): the action is out of reach because the step before it in its mission is.
Platform::CellRules::Rule ReachedAfterTheStepBefore();

} // namespace Duskmere::UnlockReach
