#pragma once

#include "foundation/game/EventBase.h"
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

/// One piece was put on or taken off, by the player or by a rule.
struct ClothesEquippedChanged : EventBase {
    Duskmere::CharacterId CharacterId;
    Duskmere::ClothesId ClothesId;
    bool Equipped = false;
};

/// The player has saved an outfit in the wardrobe.
struct ChangedOutfitEvent : EventBase {
    /// The screen from which the wardrobe was opened.
    std::string AccessPoint;
};

} // namespace Duskmere
