#pragma once

#include "ui/screens/ScreenAnimations.h"

namespace Duskmere {

struct ShowScreenSettings {
    bool DisableBackgroundBlocker = false;
    ScreenEnterAnimationType AnimationType = ScreenEnterAnimationType::None;
};

struct SetScreenSettings {
    bool DisableBackgroundBlocker = false;
    ScreenEnterAnimationType EnterAnimationType = ScreenEnterAnimationType::None;
    ScreenExitAnimationType ExitAnimationType = ScreenExitAnimationType::None;
};

struct ShowPopupScreenSettings {
    bool DisableBackgroundBlocker = false;
    ScreenEnterAnimationType AnimationType = ScreenEnterAnimationType::None;
    /// Orders the overall popups: a lower one lies in front.
    int Priority = 0;
    /// The popup beneath stays in sight.
    bool OnTop = false;
    PopupBlockerTransparency Transparency = PopupBlockerTransparency::Transparent;
    bool BlurBackground = true;
};

struct PopScreenSettings {
    ScreenExitAnimationType AnimationType = ScreenExitAnimationType::None;
};

} // namespace Duskmere
