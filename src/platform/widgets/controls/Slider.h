#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace Platform {

/// A value between two limits, from left to right. Its `fill` and `handle` move within their parents. With no handle it
/// only shows the value, and takes no touches.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() : Selectable(1) {}

    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return _value; }
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    /// From 0 to 1.
    float NormalizedValue() const;

    bool TakesTouch(Vector2) const override { return static_cast<bool>(_handle); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Vector2) const override { return _handle && IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> ValueChanged;

private:
    void OnEnable() override;

    void ShowValue();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Handle<Node> _fill;
    Handle<Node> _handle;
};

} // namespace Platform
