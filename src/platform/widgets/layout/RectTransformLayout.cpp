// How rectangles are measured and placed: widths first, then heights at those widths. Measures are kept, and a pass
// only enters the branches that were invalidated or resized.

#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/layout/LayoutElement.h"
#include "platform/widgets/layout/LayoutGroup.h"

namespace Platform {

// A parent's content size can come from its children, so each ancestor loses its measures too. The
// flag must also reach the top: LayOutChildren returns at a clean rectangle of unchanged area and
// would never come down to this one.
void RectTransform::InvalidateLayout() {
    for (RectTransform* rect = this; rect; rect = rect->Parent()) {
        rect->_isDirty = true;
        rect->_contentWidth.reset();
        rect->_contentHeight.reset();
    }
}

// Under a canvas the root takes the canvas size and skips placement, and LayOutChildren compares
// areas, so a resize needs no invalidation. Without a canvas the topmost rectangle is placed, and
// only when dirty.
void RectTransform::UpdateLayout() const {
    if (const Canvas* canvas = RootCanvas()) {
        RectTransform& root = Of(canvas->GetNode());
        root._laidOutSize = canvas->Size();
        root.LayOutChildren();
    } else if (RectTransform& top = Top(); top._isDirty) {
        top.PlaceIn(top.ParentRect());
    }
}

RectTransform& RectTransform::Top() const {
    const RectTransform* parent = Parent();
    return parent ? parent->Top() : Of(GetNode());
}

// Measuring

std::optional<float> RectTransform::FixedSize(Axis axis) const {
    // Fitting an axis overrides the sizes given for it. Otherwise the element's own preference
    // comes first, then the stored delta, then the authored size; zero or less in the first two
    // counts as not given.
    if (_isFitted[axis]) {
        return std::nullopt;
    }
    if (_element && _element->OwnPreferred(axis) > 0) {
        return _element->OwnPreferred(axis);
    }
    return _sizeDelta && (*_sizeDelta)[axis] > 0 ? (*_sizeDelta)[axis] : AuthoredSize(axis);
}

float RectTransform::Limit(Axis axis, float size) const {
    return _element ? _element->Limit(axis, size) : size;
}

float RectTransform::Grow() const {
    return _element ? _element->Grow() : 0;
}

float RectTransform::PreferredWidth() const {
    float width = FixedSize(Horizontal) ? *FixedSize(Horizontal) : ContentWidth();
    // With no positive width so far, the natural proportions decide. A natural size of 200 by 100
    // with a fixed height of 50 gives 200 * 50 / 100 = 100; with no fixed height the natural 200
    // stays.
    if (const auto natural = width > 0 ? std::nullopt : NaturalSize()) {
        width = natural->x * FixedSize(Vertical).value_or(natural->y) / natural->y;
    }
    return Limit(Horizontal, width);
}

float RectTransform::PreferredHeight(float width) const {
    float height = FixedSize(Vertical) ? *FixedSize(Vertical) : ContentHeight(width);
    if (const auto natural = height > 0 ? std::nullopt : NaturalSize()) {
        height = natural->y * width / natural->x;
    }
    return Limit(Vertical, height);
}

std::optional<Vector2> RectTransform::NaturalSize() const {
    for (const Widget* widget : _widgets) {
        if (const auto size = widget->NaturalSize()) {
            return size;
        }
    }
    return std::nullopt;
}

float RectTransform::ContentWidth() const {
    // The first widget to give a width settles it, and the children are then not measured.
    for (auto widget = _widgets.begin(); !_contentWidth && widget != _widgets.end(); ++widget) {
        _contentWidth = (*widget)->ContentWidth();
    }
    if (!_contentWidth) {
        float widest = 0;
        for (const RectTransform* child : LayoutChildren()) {
            // A stretched child's width would depend on the width being sought, so its content
            // counts instead. A child of no width adds no margin: children of 80 and 0, each with
            // margins of 20, make 100.
            const bool isStretched = child->AnchorSpan().x > 0;
            const float width = isStretched ? child->Limit(Horizontal, child->ContentWidth()) : child->WidthIn(0);
            widest = std::max(widest, width > 0 ? width + child->_margin.Sum().x : 0);
        }
        _contentWidth = widest;
    }
    return *_contentWidth;
}

float RectTransform::ContentHeight(float width) const {
    // One height is kept, with its width in x. Another width measures again and replaces it.
    if (!_contentHeight || _contentHeight->x != width) {
        _contentHeight = {width, MeasureHeight(width)};
    }
    return _contentHeight->y;
}

float RectTransform::MeasureHeight(float width) const {
    for (const Widget* widget : _widgets) {
        if (const auto height = widget->ContentHeight(width)) {
            return *height;
        }
    }
    float tallest = 0;
    for (const RectTransform* child : LayoutChildren()) {
        const float childWidth = child->WidthIn(width);
        const bool isStretched = child->AnchorSpan().y > 0;
        const float height =
            isStretched ? child->Limit(Vertical, child->ContentHeight(childWidth)) : child->HeightIn(0, childWidth);
        tallest = std::max(tallest, height > 0 ? height + child->_margin.Sum().y : 0);
    }
    return tallest;
}

std::vector<RectTransform*> RectTransform::LayoutChildren() const {
    std::vector<RectTransform*> children;
    children.reserve(GetNode().Children().size());
    for (const auto& node : GetNode().Children()) {
        if (RectTransform* child = ActiveOn(*node); child && !child->IgnoresLayout()) {
            children.push_back(child);
        }
    }
    return children;
}

bool RectTransform::IgnoresLayout() const {
    return _element && _element->IgnoresLayout();
}

bool RectTransform::IsInLayout() const {
    const RectTransform* parent = Parent();
    return parent && parent->_group && !IgnoresLayout();
}

bool RectTransform::FitsContent(Axis axis) const {
    return _isFitted[axis] || (AnchorSpan()[axis] == 0 && !AuthoredSize(axis) && StoredSizeDelta()[axis] == 0);
}

float RectTransform::WidthIn(float room) const {
    if (!FitsContent(Horizontal)) {
        // In a room of 400, a span of 0.5 and a delta of -20 give 180. In a room of 30 they give
        // -5, which becomes 0 before the limits apply.
        return Limit(Horizontal, std::max(room * AnchorSpan().x + StoredSizeDelta().x, 0.0F));
    }
    return PreferredWidth();
}

float RectTransform::HeightIn(float room, float width) const {
    if (!FitsContent(Vertical)) {
        return Limit(Vertical, std::max(room * AnchorSpan().y + StoredSizeDelta().y, 0.0F));
    }
    return PreferredHeight(width);
}

Vector2 RectTransform::SizeIn(Vector2 room) const {
    const float width = WidthIn(room.x);
    return {width, HeightIn(room.y, width)};
}

// Placing

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.At(AnchorMin() + AnchorSpan() * Pivot());
}

Vector2 RectTransform::CurrentAnchorPoint() const {
    // Inside a group the anchors do not decide the point, so the one stored by the last placement
    // is used.
    return IsInLayout() ? _anchorPoint : AnchorPointIn(ParentRect());
}

void RectTransform::PlaceIn(const Rect& parent) {
    const Vector2 anchorPoint = AnchorPointIn(parent);
    // A node moved since its last placement keeps its new position as an offset: at 130 with the
    // anchor point at 100, the offset is 30. This must precede Place, where MoveNode overwrites
    // _placedAt and the move could no longer be noticed.
    if (WasMoved()) {
        _anchoredPosition = Vector2(GetNode().LocalPosition()) - anchorPoint;
    }
    Place(anchorPoint, SizeIn(parent.Size()));
}

void RectTransform::PlaceAt(const Rect& area) {
    Place(area.At(Pivot()), area.Size());
}

void RectTransform::Place(Vector2 anchorPoint, Vector2 size) {
    _anchorPoint = anchorPoint;
    _laidOutSize = size;
    MoveNode();
    LayOutChildren();
}

bool RectTransform::WasMoved() const {
    return Vector2(GetNode().LocalPosition()) != _placedAt;
}

void RectTransform::MoveNode() {
    // With the target stored first, WasMoved now tells whether the node still has to go there. An
    // equal position causes no write, and z is carried over.
    _placedAt = _anchorPoint + StoredPosition();
    if (WasMoved()) {
        GetNode().SetLocalPosition({_placedAt, GetNode().LocalPosition().z});
    }
}

void RectTransform::LayOutChildren() {
    const Rect rect = LaidOutRect();
    if (!_isDirty && rect == _childrenLaidOutIn) {
        return;
    }
    _isDirty = false;
    _childrenLaidOutIn = rect;
    if (_group) {
        _group->Arrange(rect);
    }
    for (const auto& node : GetNode().Children()) {
        if (RectTransform* child = ActiveOn(*node); child && (!_group || child->IgnoresLayout())) {
            child->PlaceIn(rect);
        }
    }
}

} // namespace Platform
