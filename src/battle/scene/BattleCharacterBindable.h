#pragma once

#include "characters/model/CharacterBindable.h"

namespace Duskmere {

class BattleViewConfig;

/// A character on show as a fighter, which moves by its combat controller.
class BattleCharacterBindable final : public CharacterBindable {
public:
    BattleCharacterBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                            const CharacterId& characterId, const BattleViewConfig& battleViewConfig);

    static void Describe(TypeBuilder<BattleCharacterBindable>& type);
};

} // namespace Duskmere
