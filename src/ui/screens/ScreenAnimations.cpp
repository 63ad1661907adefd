/*
 * Lists the values of the screen animation and blocker enums for reflection; an enumerator added
 * in the header needs adding here as well to be described.
 */
#include "ui/screens/ScreenAnimations.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<ScreenEnterAnimationType>& type) {
    using enum ScreenEnterAnimationType;
    type.Values<None, FadeIn, BounceIn>();
}

void Describe(TypeBuilder<ScreenExitAnimationType>& type) {
    using enum ScreenExitAnimationType;
    type.Values<None, FadeOut, BounceOut, MoveDownAndFadeOut>();
}

void Describe(TypeBuilder<PopupBlockerTransparency>& type) {
    using enum PopupBlockerTransparency;
    type.Values<Transparent, SemiTransparent>();
}

} // namespace Duskmere
