/*
 * Maps points from the world to the screen and back, dividing by w so that perspective holds both
 * ways.
 */
#include "platform/render/cameras/CameraView.h"

namespace Platform {

Vector2 CameraView::ToScreen(Vector3 world) const {
    const Vector4 projected = WorldToScreen * Vector4(world, 1);
    return Vector2(projected) / projected.w;
}

std::optional<Vector2> CameraView::ToLocal(const Matrix& localToWorld, Vector2 screen) const {
    const Matrix full = WorldToScreen * localToWorld;
    const auto column = [&](int index) { return Vector3{full[index].x, full[index].y, full[index].w}; };
    // On the plane z = 0 the third column adds nothing, so without it and the z row the map is a 3
    // by 3 matrix that can be inverted.
    const glm::mat3 plane(column(0), column(1), column(3));
    if (std::abs(glm::determinant(plane)) < 1e-12F) {
        return std::nullopt;
    }
    const Vector3 local = glm::inverse(plane) * Vector3(screen, 1);
    // `local.z` is 1 / w, which is positive only in front of the eye.
    return local.z > 0 ? std::optional(Vector2(local) / local.z) : std::nullopt;
}

} // namespace Platform
