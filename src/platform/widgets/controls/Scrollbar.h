#pragma once

#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/layout/Anchors.h"

namespace Platform {

/// A handle that covers a part of its parent and slides along it: 0 is the left or the bottom. When it is not
/// `draggable` it is a bar that shows its size.
class Scrollbar final : public Selectable, public IDragHandler {
public:
    Scrollbar() : Selectable(1) {}

    static void Describe(TypeBuilder<Scrollbar>& type);

    float GetValue() const { return _value; }
    void SetValue(float value);
    /// The handle's share of the length, from 0 to 1.
    float Size() const { return _size; }
    void SetSize(float size);

    bool TakesTouch(Vector2) const override { return _draggable; }
    bool AcceptsDrag(Vector2) const override { return _draggable && IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> ValueChanged;

private:
    void OnEnable() override;

    Axis GetAxis() const { return _vertical ? Vertical : Horizontal; }
    void ShowValue();

    float _value = 0;
    float _size = 0.2F;
    bool _vertical = false;
    bool _draggable = true;
    Handle<Node> _handle;
};

} // namespace Platform
