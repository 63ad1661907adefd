/*
 * Scales the base stats by the current multipliers at each call, rounding up: 15 at 1.5 gives 23.
 */
#include "battle/model/characters/BattleCharacterData.h"

#include "battle/model/Rounding.h"

namespace Duskmere {

int BattleCharacterData::Attack() const {
    return ScaleRoundingUp(_attackModifier, _character->BaseAttack());
}

int BattleCharacterData::Defense() const {
    return ScaleRoundingUp(_shield, _character->BaseDefence());
}

} // namespace Duskmere
