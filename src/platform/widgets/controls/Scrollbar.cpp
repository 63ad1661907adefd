/*
 * Turns a value and a size, both brought into 0 to 1 by their setters, into the anchors of a
 * handle, and turns drags along the track back into a value.
 */
#include "platform/widgets/controls/Scrollbar.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {
namespace {

float Fraction(float value) {
    // Also makes 0 of NaN, for which the comparison is false.
    return value > 0 ? std::min(value, 1.0F) : 0;
}

} // namespace

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    using Self = Scrollbar;
    type.Base<Selectable>();
    type.Fields<&Self::_value, &Self::_size, &Self::_vertical, &Self::_draggable, &Self::_handle>();
    type.Property<&Self::GetValue, &Self::SetValue>();
    type.Property<&Self::Size, &Self::SetSize>();
}

void Scrollbar::SetValue(float value) {
    if (std::exchange(_value, Fraction(value)) != _value) {
        ShowValue();
        ValueChanged.Raise(_value);
    }
}

void Scrollbar::SetSize(float size) {
    _size = Fraction(size);
    ShowValue();
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const RectTransform& track = _handle ? RectTransform::Of(*_handle->Parent()) : GetRectTransform();
    // The handle can travel only over the part of the track it does not cover: on a track of 400
    // at size 0.25, a drag of 30 adds 30 / 300 = 0.1. A handle that fills the track cannot move.
    if (const float travel = track.ScreenBounds().Size()[GetAxis()] * (1 - _size); travel > 0) {
        SetValue(_value + event.Delta[GetAxis()] / travel);
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (_handle) {
        const float start = _value * (1 - _size);
        RectTransform::Of(*_handle).SetAnchorsAlong(GetAxis(), start, start + _size);
    }
}

} // namespace Platform
