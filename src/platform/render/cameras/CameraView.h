#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <optional>

namespace Platform {

/// How the world maps to the screen for one pass. The default takes world positions as screen pixels.
struct CameraView {
    Matrix WorldToScreen{1};
    Vector2 ScreenSize{};
    /// The scene's light, for what is lit.
    Color LightTint = Color::White();
    Color LightWash;

    Vector2 ToScreen(Vector3 world) const;
    /// The point of a node's plane z = 0 that shows at a screen position; absent when the plane is seen edge on.
    std::optional<Vector2> ToLocal(const Matrix& localToWorld, Vector2 screen) const;
};

} // namespace Platform
