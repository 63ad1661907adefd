/*
 * Ties a widget to its node's RectTransform, which it attaches to while enabled and keeps at hand
 * for layout changes.
 */
#include "platform/widgets/Widget.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Base<Component>();
}

RectTransform& Widget::GetRectTransform() const {
    return _shownOn ? *_shownOn : RectTransform::Of(GetNode());
}

void Widget::OnCreate() {
    RectTransform::Of(GetNode());
}

void Widget::OnEnable() {
    _shownOn = &RectTransform::Of(GetNode());
    _shownOn->Attach(*this);
}

void Widget::OnDisable() {
    // The handle is emptied first, so a repeated call, or one after the rectangle is gone,
    // detaches nothing.
    if (RectTransform* rect = std::exchange(_shownOn, nullptr).Get()) {
        rect->Detach(*this);
    }
}

void Widget::InvalidateLayout() const {
    if (_shownOn) {
        _shownOn->InvalidateLayout();
    }
}

} // namespace Platform
