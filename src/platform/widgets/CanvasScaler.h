#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class ScreenMatchMode {
    /// The whole reference resolution always fits; the canvas is wider or taller where the screen is.
    Expand,
    MatchWidthOrHeight,
};

void Describe(TypeBuilder<ScreenMatchMode>& type);

/// Says how many pixels a unit of its canvas takes. A canvas without one scales as the defaults do.
class CanvasScaler final : public Component {
public:
    static constexpr Vector2 DesignResolution{1080, 1920};

    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    /// 0 follows the width and 1 the height, in the mode `MatchWidthOrHeight`.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    static float ScaleToFit(Vector2 resolution, Vector2 screenSize);
    float ScaleFor(Vector2 screenSize) const;

private:
    Vector2 _referenceResolution = DesignResolution;
    ScreenMatchMode _mode = ScreenMatchMode::Expand;
    float _matchWidthOrHeight = 0;
};

} // namespace Platform
