/*
 * Holds a value between two limits and shows it through the anchors of its fill and handle.
 * Setters and touches alike go through SetValue, which limits, shows and then reports the value.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

void Slider::Describe(TypeBuilder<Slider>& type) {
    using Self = Slider;
    type.Base<Selectable>();
    type.Fields<&Self::_value, &Self::_minValue, &Self::_maxValue, &Self::_wholeNumbers, &Self::_fill,
                &Self::_handle>();
    type.Property<&Self::GetValue, &Self::SetValue>();
    type.Property<&Self::MinValue, &Self::SetMinValue>();
    type.Property<&Self::MaxValue, &Self::SetMaxValue>();
}

void Slider::SetValue(float value) {
    // Rounding comes before limiting, so a fractional limit can still be the result: with limits
    // 0.5 and 3, 0.2 rounds to 0 and ends as 0.5.
    const float wanted = std::isnan(value) ? _minValue : _wholeNumbers ? std::round(value) : value;
    // When the limits cross, the lower one wins.
    const float previous = std::exchange(_value, std::max(std::min(wanted, _maxValue), _minValue));
    // Runs even for an unchanged value, since a new limit moves the fraction: 5 of 10 is 0.5, 5 of
    // 20 is 0.25.
    ShowValue();
    if (_value != previous) {
        ValueChanged.Raise(_value);
    }
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _maxValue > _minValue ? glm::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0F, 1.0F) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // OnDrag reads the handle's parent, so a slider without a handle must stop here.
    if (AcceptsDrag({})) {
        Selectable::OnPointerDown(event);
        OnDrag(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform& track = RectTransform::Of(*_handle->Parent());
    if (const Rect rect = track.GetRect(); rect.Width > 0) {
        SetValue(glm::mix(_minValue, _maxValue, (track.ScreenToLocal(event.Position).x - rect.X) / rect.Width));
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (_fill) {
        RectTransform::Of(*_fill).SetAnchorsAlong(Horizontal, 0, fraction);
    }
    if (_handle) {
        RectTransform::Of(*_handle).SetAnchorsAlong(Horizontal, fraction, fraction);
    }
}

} // namespace Platform
