/*
 * Hands the registry the view models, popups, back buttons and scene launchers that make up the
 * screen flow. It only names the classes and creates none of them.
 */
#include "ui/ScreenTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "ui/bars/UIBarsViewModel.h"
#include "ui/messages/GenericMessagePopup.h"
#include "ui/messages/GenericToastViewModel.h"
#include "ui/navigation/BackButtons.h"
#include "ui/scenes/SceneLaunchers.h"
#include "ui/scenes/SceneLoader.h"
#include "ui/scenes/UISceneController.h"
#include "ui/screens/BlurPanel.h"
#include "ui/screens/StaticScreenViewModel.h"
#include "ui/screens/ViewBaseViewModel.h"
#include "ui/screens/ViewConfig.h"

namespace Duskmere {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<ViewBaseViewModel, StaticScreenViewModel, BlurPanel, ViewConfig, ViewConfigInstaller>();
    // UIBarsViewModel describes its own properties and its injected navigation service in its
    // static Describe, so a new bar flag is added there and not here.
    types.Add<UIBarsViewModel, GenericMessagePopup, GenericToastViewModel>();
    types.Add<CloseViewBackButton, BackButtonClosePopup, BackButtonCloseViewToCheckpoint>();
    types.Add<SceneLoader, UISceneController, SceneLauncher, TimelineEndedSceneLauncher>();
}

} // namespace Duskmere
