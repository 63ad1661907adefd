/*
 * Sets up an ordinary character bindable for combat, with its own animator and a configured
 * animation speed.
 */
#include "battle/scene/BattleCharacterBindable.h"

#include "battle/config/BattleViewConfig.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

BattleCharacterBindable::BattleCharacterBindable(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus,
                                                 const CharacterId& characterId,
                                                 const BattleViewConfig& battleViewConfig)
    : CharacterBindable(std::move(clothesService), std::move(eventBus), characterId) {
    // The base constructor has already run, so these values replace whatever it set. The speed is
    // read once here; the config itself is not kept.
    BattleCharacter = true;
    AnimatorId = "Combat";
    AnimationSpeedMultiplier = battleViewConfig.AnimationSpeedMultiplier;
}

void BattleCharacterBindable::Describe(TypeBuilder<BattleCharacterBindable>& type) {
    type.Base<CharacterBindable>();
}

} // namespace Duskmere
