/*
 * Compares whole drawings, and tells whether a single quad hides everything painted before it.
 */
#include "platform/render/drawing/Drawing.h"

#include <algorithm>
#include <cstring>

namespace Platform {

// Four corners of 28 bytes and 44 of shading make 156. A new field must change this sum and leave
// no gap.
static_assert(sizeof(Quad) == 4 * 28 + 44, "Quads are compared as bytes, so they must hold no padding");

// `IsComplete` is not compared. The counts are checked first so that `memcmp` stays within both
// arrays.
bool Drawing::operator==(const Drawing& other) const {
    return Size == other.Size && Batches == other.Batches && Quads.size() == other.Quads.size() &&
           (Quads.empty() || std::memcmp(Quads.data(), other.Quads.data(), Quads.size() * sizeof(Quad)) == 0);
}

bool CoversScreen(const Quad& quad, glm::ivec2 size) {
    const QuadShading& shading = quad.Shading;
    const bool hasSquareEdges = shading.Radii == Vector4(0) && shading.Band == 0 && shading.Softness <= 1;
    const Vector2 screen(size);
    return hasSquareEdges && quad.Corners[0].Position != quad.Corners[2].Position &&
           std::ranges::all_of(quad.Corners, [&](const QuadCorner& corner) {
               return corner.Tint.A == 255 && (corner.Position.x == 0 || corner.Position.x == screen.x) &&
                      (corner.Position.y == 0 || corner.Position.y == screen.y);
           });
}

} // namespace Platform
