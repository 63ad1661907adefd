#pragma once

#include "foundation/game/EventBase.h"
#include "foundation/game/ids/CharacterIds.h"

namespace Duskmere {

/// A contact has joined the player.
struct ContactUnlockedEvent : EventBase {
    CharacterId ContactId;
};

/// A character has risen a level.
struct OnLevelUpCharacter : EventBase {
    Duskmere::CharacterId CharacterId;
};

/// A stat's stored amount or its modifiers have changed.
struct OnStatModified : EventBase {
    Duskmere::CharacterId CharacterId;
    Duskmere::StatType StatType;
};

} // namespace Duskmere
