#pragma once

#include "platform/input/InputSystem.h"
#include "platform/render/Drawable.h"

namespace Platform {

/// Shows the widgets below its node in the world, such as a name plate over a character. Scale the node to turn their
/// units into world units, and give each child a size. They are read like any others, but take no touches.
class WorldCanvas final : public Drawable, public ITouchable {
public:
    static void Describe(TypeBuilder<WorldCanvas>& type);

    bool DrawsSubtree() const override { return true; }
    Node* HitTest(const CameraView&, Vector2) override { return nullptr; }

private:
    void Draw(DrawList& list, const CameraView& view) override;
};

} // namespace Platform
