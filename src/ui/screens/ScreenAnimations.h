#pragma once

#include "platform/reflection/Describe.h"
#include "ui/Namespaces.h"

#include <functional>

namespace Duskmere {

enum class ScreenEnterAnimationType { None = 0, FadeIn = 1, BounceIn = 2 };
enum class ScreenExitAnimationType { None = 0, FadeOut = 1, BounceOut = 2, MoveDownAndFadeOut = 3 };

/// The opacity, out of 255, of what lies between a popup and the screen behind it.
enum class PopupBlockerTransparency { Transparent = 0, SemiTransparent = 107 };

void Describe(TypeBuilder<ScreenEnterAnimationType>& type);
void Describe(TypeBuilder<ScreenExitAnimationType>& type);
void Describe(TypeBuilder<PopupBlockerTransparency>& type);

using OnEnterAnimationFinishedDelegate = std::function<void()>;
using OnExitAnimationFinishedDelegate = std::function<void()>;

} // namespace Duskmere
