#pragma once

#include "battle/config/IBattlesConfig.h"
#include "battle/flow/IBattleBindable.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/core/Random.h"

namespace Duskmere {

class ICharactersService;
class ISkillsService;

/// All that one battle is made from.
struct BattleSetup {
    Handle<IBattleBindable> Bindable;
    BattleConfig Config;
    std::vector<BattleCharacterDefinition> PlayerCharacters;
    int MaxTurns = 0;
    int DeathCooldown = 0;
    int RevivePercent = 0;
    /// The battle's own, for all of its draws.
    std::shared_ptr<IRandom> Random;
    Handle<ISkillsService> SkillsService;
    Handle<ICharactersService> CharactersService;
    Handle<IEventBus> EventBus;
};

} // namespace Duskmere
