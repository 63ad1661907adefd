/*
 * Hands the registry the components that work beside the binders, in one call per related group.
 * Some of them are partners of binders registered elsewhere: a binder looks for its component and
 * reports a fault when it is missing. The function holds no state, so adding a component means
 * including its header and naming it in a list.
 */
#include "ui/HelperTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "ui/bottombar/DynamicBottomNavigationPanelViewModel.h"
#include "ui/bottombar/NavigationToggleGroupController.h"
#include "ui/bottombar/StringIdTemplateDictionaryDynamicBinder.h"
#include "ui/effects/CameraSetters.h"
#include "ui/effects/CharacterFadeController.h"
#include "ui/effects/GlobalLightSetting.h"
#include "ui/effects/Scenery.h"
#include "ui/layout/Resizers.h"
#include "ui/navigation/LoadInitialView.h"
#include "ui/navigation/NavigationToggle.h"
#include "ui/navigation/OpeningButtons.h"
#include "ui/pool/SceneNodeRecyclable.h"
#include "ui/tabs/HorizontalTabsScroller.h"
#include "ui/tabs/TabButtonsController.h"
#include "ui/tabs/ToggleForceSelect.h"
#include "ui/timing/Timers.h"
#include "ui/timing/TweenComponents.h"
#include "ui/touch/LongTouchButton.h"
#include "ui/touch/TouchHelpers.h"

namespace Duskmere {

void RegisterHelperTypes(TypeRegistry& types) {
    types.Add<DynamicBottomNavigationPanelTemplateDictionaryInstaller,
              DynamicBottomNavigationPanelTemplateDictionaryExtension, DynamicBottomNavigationPanelViewModel,
              StringIdTemplateDictionaryDynamicBinder, BottomButtonController, NavigationToggleGroupController>();
    types.Add<ButtonPushView, ButtonOpenPopup, TogglePushView, LoadInitialView>();
    // Two different classes share the name TabButtonsController. The second needs its namespace in
    // front, and without it the list would name the first one twice.
    types.Add<TabButtonsController, BehavioursUtils::TabButtonsController, ToggleForceSelect, HorizontalTabsScroller>();
    types.Add<SafeAreaResizer, FullscreenResizer, ViewResizer>();
    // LongTouchButtonBinder requires a LongTouchButton and subscribes to its two gestures.
    types.Add<LongTouchButton, ImageTransparentClick, DollyCameraScroller, CharacterRotator>();
    types.Add<CountDown, DelayedCall, EnableInSeconds, MoveTween, RotationTween, ScaleTween>();
    // DM_GlobalLightSetting is the component whose two colours GlobalLightBinder writes.
    types.Add<SceneNodeRecyclable, CharacterFadeController, DM_GlobalLightSetting>();
    types.Add<MistController, SceneAliver, CircleSpritePlacer, NarrativeRootObject>();
    types.Add<CanvasEnvironmentCameraSetter, CanvasUICameraSetter, OverlayCameraSetter>();
}

} // namespace Duskmere
