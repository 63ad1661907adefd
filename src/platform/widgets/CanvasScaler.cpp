/*
 * Turns a screen size into pixels per canvas unit, either from the tighter axis or from a weighted
 * mix of both.
 */
#include "platform/widgets/CanvasScaler.h"

#include "platform/reflection/TypeBuilder.h"

namespace Platform {

void Describe(TypeBuilder<ScreenMatchMode>& type) {
    type.Values<ScreenMatchMode::Expand, ScreenMatchMode::MatchWidthOrHeight>();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    using Self = CanvasScaler;
    type.Base<Component>();
    type.Fields<&Self::_referenceResolution, &Self::_mode, &Self::_matchWidthOrHeight>();
}

float CanvasScaler::ScaleToFit(Vector2 resolution, Vector2 screenSize) {
    const Vector2 scale = screenSize / resolution;
    return std::min(scale.x, scale.y);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (_mode == ScreenMatchMode::Expand) {
        return ScaleToFit(_referenceResolution, screenSize);
    }
    // A weighted geometric mean: scales of 2 and 1 give 2 at a match of 0, about 1.41 at 0.5 and 1
    // at 1.
    const Vector2 scale = screenSize / _referenceResolution;
    return std::pow(scale.x, 1 - _matchWidthOrHeight) * std::pow(scale.y, _matchWidthOrHeight);
}

} // namespace Platform
