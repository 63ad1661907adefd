/*
 * Puts the battle's views, bindables, binders and view models into the type registry that the
 * caller passes in. Nothing is kept here, so whatever is added lives in that registry. The long
 * list of includes serves the one function, which names each type as a template argument.
 */
#include "battle/BattleTypes.h"

#include "battle/config/BattleViewConfig.h"
#include "battle/effects/AttackResultParticle.h"
#include "battle/effects/EffectComponents.h"
#include "battle/fighters/BattleAnimationEventsReceiver.h"
#include "battle/fighters/BattleCharacterView.h"
#include "battle/hud/BattleIconBinders.h"
#include "battle/hud/BattleSkillBindable.h"
#include "battle/hud/BattleStatusBarsBindable.h"
#include "battle/scene/BattleBindable.h"
#include "battle/scene/BattleCharacterBindable.h"
#include "battle/scene/BattleEnvironment.h"
#include "battle/scene/BattleViewController.h"
#include "battle/screens/BattleFinishedPopupViewModel.h"
#include "battle/screens/BattleMenuViewModel.h"
#include "battle/selection/CharacterSelectionViewModel.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterBattleTypes(TypeRegistry& types) {
    // Nothing here finds types by itself: a new one has to be named in one of these calls, and its
    // header included above. Types that belong together share a call.
    types.Add<BattleViewConfig, BattleBindable, BattleCharacterBindable, BattleViewController>();
    types.Add<BattleEnvironmentBinder, EnvironmentController, BattleFormationBinder>();
    types.Add<BattleCharacterView, BattleAnimationEventsReceiver>();
    types.Add<FXRecyclable, BattleParticleSpeedModifier, TransitionDuration>();
    types.Add<AttackResultParticleMover, AttackResultParticleBindable>();
    types.Add<BattleStatusBarsBindable, StatusEffectBindable, StatusEffectIconBinder>();
    types.Add<BattleSkillBindable, SkillIconBinder>();
    types.Add<BattleCharacterPortraitBindable, TeamSelectionPortraitBindable>();
    types.Add<CharacterSelectionViewModel, BattleMenuViewModel, BattleFinishedPopupViewModel>();
}

} // namespace Duskmere
