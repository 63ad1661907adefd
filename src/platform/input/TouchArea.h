#pragma once

#include "platform/core/Rect.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Drawable.h"

namespace Platform {

/// Lets a finger press an object in the world: an unseen rectangle, in world units, sorted like a sprite. The press
/// goes to the pointer handlers on its node or above.
class TouchArea final : public Drawable, public ITouchable {
public:
    static void Describe(TypeBuilder<TouchArea>& type);

    Rect Area() const { return Rect::Around(Vector2(0.5F), _size).Moved(_offset); }

    Node* HitTest(const CameraView& view, Vector2 screenPoint) override;

private:
    void Draw(DrawList&, const CameraView&) override {}

    Vector2 _size{1};
    Vector2 _offset{0};
};

/// The pixels that a rectangle in a node's own space covers.
Rect ScreenBoundsOf(const Rect& rect, const Node& node, const CameraView& view);

} // namespace Platform
