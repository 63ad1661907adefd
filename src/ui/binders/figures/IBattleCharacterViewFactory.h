#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "ui/Namespaces.h"

namespace Platform {
class Node;
}

namespace Duskmere {

/// Makes a fighter of a character's model. The battle scene's context binds it.
class IBattleCharacterViewFactory {
public:
    virtual ~IBattleCharacterViewFactory() = default;

    virtual void AddView(Node& model, const CharacterId& characterId) = 0;
};

} // namespace Duskmere
