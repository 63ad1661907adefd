/*
 * Lists the battle stages for reflection as template arguments; a stage added to the enum is not
 * described until it is named here too.
 */
#include "battle/BattleEvents.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<BattleStage>& type) {
    using enum BattleStage;
    type.Values<BattleInitialized, BattleTurnStarted, BattleShowedSkills, BattleSkillHitEnemy, BattleSkillHitAlly,
                BattleSkillHitMC, BattleUnitKilled, BattleStartedBuildUp, BattleEndedBuildUp, BattleEnded, BattleMCDied,
                BattleMCRevived>();
}

} // namespace Duskmere
