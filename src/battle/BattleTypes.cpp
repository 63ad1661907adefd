#include "battle/BattleTypes.h"

#include "battle/config/BattleViewConfig.h"
#include "battle/scene/BattleCharacterBindable.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterBattleTypes(TypeRegistry& types) {
    types.Add<BattleViewConfig, BattleCharacterBindable>();
}

} // namespace Duskmere
