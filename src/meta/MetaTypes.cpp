/*
 * Registers the types behind the tutorials and the debug console: configurations, overlay parts,
 * steps and console items. Tutorial steps go through a helper that registers each one's
 * configuration type along with it.
 */
#include "meta/MetaTypes.h"

#include "meta/console/ExceptionRaisedController.h"
#include "meta/console/GameConsoleViewModel.h"
#include "meta/tutorial/TutorialManager.h"
#include "meta/tutorial/overlay/TutorialElementNameBinder.h"
#include "meta/tutorial/steps/GameSteps.h"
#include "meta/tutorial/triggers/TutorialTriggersConfig.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

namespace {

// For steps A and B this adds A, B, A::ConfigType and B::ConfigType. A step that names no
// ConfigType does not compile here, so a configuration cannot be forgotten.
template <class... Steps>
void AddSteps(TypeRegistry& types) {
    types.Add<Steps..., typename Steps::ConfigType...>();
}

} // namespace

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<TutorialManagerConfig, TutorialConfig, TutorialEventsConfig, TutorialEventsConfigInstaller>();
    types.Add<TutorialTriggersConfig, TutorialTriggersConfigInstaller, BoroughAreaScreenModelData>();
    types.Add<TutorialCanvas, TutorialOverlayLayer, TutorialInfoPopupController>();
    types.Add<DMTutorialOverlayLayer, DMTutorialInfoPopupController, TutorialCharacterBindable>();
    types.Add<TutorialElement, TutorialButton, TutorialElementNameBinder>();
    // A new step belongs in one of these two lists and not in a plain Add, which would leave out
    // its configuration.
    AddSteps<DebugLogTutorialStep, ShowMessageTutorialStep, WaitTutorialStep, WaitForButtonTapTutorialStep>(types);
    AddSteps<EventTutorialStep, BattleEventTutorialStep, LaunchSimActionTutorialStep, PauseBattleTutorialStep,
             ResumeBattleTutorialStep, ShowMessageWithCharacterTutorialStep>(types);
    types.Add<GameConsoleViewModel, GameConsoleController, CheatCommandItem, LogItem, ExceptionRaisedController>();
}

} // namespace Duskmere
