#pragma once

#include "platform/input/InputSystem.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// Covers the screen, in front of the world, and shows the widgets below its node: later nodes over earlier ones. A
/// canvas inside another one is only a part of that.
class Canvas final : public Widget, public ITouchLayer {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Greater is in front.
    int Order() const { return _order; }
    /// Pixels for each unit.
    float ScaleFactor() const;
    /// In units.
    Vector2 Size() const;
    Matrix WorldToScreen() const;
    bool IsRoot() const;

    double TouchOrder() const override { return _order; }
    Node* HitTest(Vector2 screenPoint) override;

private:
    int _order = 0;
};

} // namespace Platform
