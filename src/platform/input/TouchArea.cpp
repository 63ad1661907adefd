/*
 * Tests touches against a rectangle in a node's own space, and finds the screen bounds of such a
 * rectangle.
 */
#include "platform/input/TouchArea.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

void TouchArea::Describe(TypeBuilder<TouchArea>& type) {
    type.Base<Drawable>();
    type.Fields<&TouchArea::_size, &TouchArea::_offset>();
}

Node* TouchArea::HitTest(const CameraView& view, Vector2 screenPoint) {
    const std::optional<Vector2> point = view.ToLocal(GetNode().LocalToWorld(), screenPoint);
    return point && Area().Contains(*point) ? &GetNode() : nullptr;
}

Rect ScreenBoundsOf(const Rect& rect, const Node& node, const CameraView& view) {
    // Starts inverted, so the first corner sets both bounds. All four corners are projected
    // because a turned node can put a different one outermost.
    Vector2 min(HUGE_VALF);
    Vector2 max(-HUGE_VALF);
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        const Vector2 point = view.ToScreen(node.TransformPoint({rect.At(corner), 0}));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

} // namespace Platform
