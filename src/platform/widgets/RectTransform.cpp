/*
 * Works out the shape and position of a node's rectangle from two sources: values authored in
 * asset files, and anchors, pivot, position and size delta held as optionals that win once set.
 * The getters merge the two on demand, and the shape setters go through `SetShape`, which
 * invalidates the layout on a change. `GetRect` and what builds on it may run a layout in the
 * middle of a read. The rest ties the rectangle to its tree: it gives bare parents below a canvas
 * a rectangle and keeps the node's widgets in component order.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/assets/Template.h"
#include "platform/input/TouchArea.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/layout/LayoutElement.h"
#include "platform/widgets/layout/LayoutGroup.h"

namespace Platform {
namespace {

template <class Function>
Vector2 OnBothAxes(Function valueOn) {
    return {valueOn(Horizontal), valueOn(Vertical)};
}

Vector2 Along(Axis axis, Vector2 vector, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    type.Base<Component>();
    type.Mark(NodeShorthand{});
    type.Fields<&Self::_anchor, &Self::_size, &Self::_width, &Self::_height, &Self::_at, &Self::_margin>();
    type.Fields<&Self::_anchorMin, &Self::_anchorMax, &Self::_pivot, &Self::_anchoredPosition, &Self::_sizeDelta>();
    type.Field<&Self::_placedAt>();
    type.Property<&Self::AnchorMin, &Self::SetAnchorMin>();
    type.Property<&Self::AnchorMax, &Self::SetAnchorMax>();
    type.Property<&Self::Pivot, &Self::SetPivot>();
    type.Property<&Self::AnchoredPosition, &Self::SetAnchoredPosition>();
    type.Property<&Self::SizeDelta, &Self::SetSizeDelta>();
    type.Property<&Self::OffsetMin, &Self::SetOffsetMin>();
    type.Property<&Self::OffsetMax, &Self::SetOffsetMax>();
}

RectTransform& RectTransform::Of(Node& node) {
    auto* rect = node.PeekComponent<RectTransform>();
    return rect ? *rect : node.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ActiveOn(const Node& node) {
    auto* rect = node.IsActiveInHierarchy() ? node.PeekComponent<RectTransform>() : nullptr;
    return rect && rect->IsActiveAndEnabled() ? rect : nullptr;
}

// Its shape

Vector2 RectTransform::AnchorMin() const {
    const auto anchor = [this](Axis axis) { return GripOn(axis) == Grip::Stretch ? 0 : _anchor.Fraction(axis); };
    return _anchorMin ? *_anchorMin : OnBothAxes(anchor);
}

Vector2 RectTransform::AnchorMax() const {
    const auto anchor = [this](Axis axis) { return GripOn(axis) == Grip::Stretch ? 1 : _anchor.Fraction(axis); };
    return _anchorMax ? *_anchorMax : OnBothAxes(anchor);
}

Vector2 RectTransform::Pivot() const {
    return _pivot ? *_pivot : Vector2{_anchor.Fraction(Horizontal), _anchor.Fraction(Vertical)};
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetShape(_anchorMin, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetShape(_anchorMax, anchor);
}

// Each optional holds a whole vector, so the other axis is written back with the value it has now
// and from then on no longer follows the preset.
void RectTransform::SetAnchorsAlong(Axis axis, float min, float max) {
    SetAnchorMin(Along(axis, AnchorMin(), min));
    SetAnchorMax(Along(axis, AnchorMax(), max));
}

void RectTransform::SetPivot(Vector2 pivot) {
    SetShape(_pivot, pivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    if (!WasMoved()) {
        return StoredPosition();
    }
    const Vector2 anchorPoint = CurrentAnchorPoint();
    return Vector2(GetNode().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchorPoint = CurrentAnchorPoint();
    _anchoredPosition = position;
    MoveNode();
}

// A size that the content or a layout group decides cannot be read from the stored delta, so such
// an axis reports the actual size.
Vector2 RectTransform::SizeDelta() const {
    return OnBothAxes(
        [this](Axis axis) { return FitsContent(axis) || IsInLayout() ? Size()[axis] : StoredSizeDelta()[axis]; });
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    SetShape(_sizeDelta, delta);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (1.0F - Pivot());
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    SetOffsets(offset, OffsetMax());
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    SetOffsets(OffsetMin(), offset);
}

// The inverse of `OffsetMin` and `OffsetMax`: with a pivot of 0.25, offsets of -15 and 85 give a
// size delta of 100 and a position of -15 + 25 = 10.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // With anchors at 0.25 and 0.75 in a parent 400 wide, 200 lie between them, so a size of 250
    // is stored as a delta of 50.
    const float betweenAnchors = IsInLayout() ? 0 : ParentRect().Size()[axis] * AnchorSpan()[axis];
    SetSizeDelta(Along(axis, StoredSizeDelta(), size - betweenAnchors));
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const Axis axis = edge == RectEdge::Left || edge == RectEdge::Right ? Horizontal : Vertical;
    const bool isFarEdge = edge == RectEdge::Right || edge == RectEdge::Top;
    const float anchor = isFarEdge ? 1 : 0;
    // The pivot's offset from the edge: for the right edge with inset 10, size 100 and pivot 0.5
    // it is -10 - 50 = -60.
    const float offset = (isFarEdge ? -inset : inset) + size * (Pivot()[axis] - anchor);
    // Read before the size and the anchors change, so the other axis keeps the position it had.
    const Vector2 position = Along(axis, AnchoredPosition(), offset);
    SetSizeDelta(Along(axis, StoredSizeDelta(), size));
    SetAnchorsAlong(axis, anchor, anchor);
    SetAnchoredPosition(position);
}

// An equal value leaves the layout alone. An unset member differs from every value, so a first
// call stores and invalidates even if the getter already gave that value.
void RectTransform::SetShape(std::optional<Vector2>& member, Vector2 value) {
    if (member != value) {
        member = value;
        InvalidateLayout();
    }
}

// Zero or less means not given, and a single side wins over `_size`: a size of 200 by 100 with a
// width of 300 gives 300 by 100.
std::optional<float> RectTransform::AuthoredSize(Axis axis) const {
    const float side = axis == Horizontal ? _width : _height;
    const float size = side > 0 ? side : _size[axis];
    return size > 0 ? std::optional(size) : std::nullopt;
}

Grip RectTransform::GripOn(Axis axis) const {
    if (_anchor.Grips[axis] != Grip::Unset) {
        return _anchor.Grips[axis];
    }
    return AuthoredSize(axis) ? Grip::Middle : Grip::Stretch;
}

Vector2 RectTransform::StoredPosition() const {
    if (_anchoredPosition || IsInLayout()) {
        return _anchoredPosition.value_or(_at);
    }
    // Margins push the held point inwards. With 10 on the low side and 30 on the high one, a
    // stretched axis with pivot 0.5 moves by 10 - 40 * 0.5 = -10, and one anchored at 1 by 10 - 40
    // = -30.
    const Vector2 held =
        OnBothAxes([this](Axis axis) { return (AnchorSpan()[axis] > 0 ? Pivot() : AnchorMin())[axis]; });
    return _at + _margin.Least() - _margin.Sum() * held;
}

Vector2 RectTransform::StoredSizeDelta() const {
    const auto delta = [this](Axis axis) {
        return AnchorSpan()[axis] > 0 ? -_margin.Sum()[axis] : AuthoredSize(axis).value_or(0);
    };
    return _sizeDelta ? *_sizeDelta : OnBothAxes(delta);
}

// Where it is

Rect RectTransform::GetRect() const {
    // A disabled rectangle has its size worked out on each call instead of taken from the last
    // layout; the root canvas's own covers the screen.
    if (!IsActiveAndEnabled()) {
        const Canvas* canvas = RootCanvas();
        const bool isScreen = canvas && &canvas->GetNode() == &GetNode();
        return Rect::Around(Pivot(), isScreen ? canvas->Size() : SizeIn(ParentRect().Size()));
    }
    UpdateLayout();
    return LaidOutRect();
}

Vector3 RectTransform::WorldCenter() const {
    return GetNode().TransformPoint({GetRect().Center(), 0});
}

Rect RectTransform::ScreenBounds() const {
    return ScreenBoundsOf(GetRect(), GetNode(), ScreenView());
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    UpdateLayout();
    return ScreenView().ToLocal(GetNode().LocalToWorld(), screenPoint).value_or(Vector2(0));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Rect rect = GetRect();
    const std::optional<Vector2> point = ScreenView().ToLocal(GetNode().LocalToWorld(), screenPoint);
    return point && rect.Contains(*point);
}

CameraView RectTransform::ScreenView() const {
    const Canvas* canvas = RootCanvas();
    return canvas ? canvas->View() : CameraView{};
}

RectTransform* RectTransform::Parent() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->PeekComponent<RectTransform>() : nullptr;
}

// Climbs past nodes without a rectangle, unlike `Parent`, and gives a default one when the top is
// reached.
Rect RectTransform::ParentRect() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* rect = node->PeekComponent<RectTransform>()) {
            return rect->GetRect();
        }
    }
    return {};
}

Canvas* RectTransform::RootCanvas() const {
    return Canvas::OutermostFrom(GetNode());
}

// Its place in the tree

void RectTransform::OnEnable() {
    JoinCanvas();
    InvalidateLayout();
}

void RectTransform::OnDisable() {
    InvalidateLayout();
}

void RectTransform::OnParentChanged() {
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

// The added rectangle does the same for its own parent when it is enabled, so the chain closes up
// to the canvas, whose own node ends it.
void RectTransform::JoinCanvas() {
    if (const Canvas* canvas = Parent() ? nullptr : RootCanvas(); canvas && &canvas->GetNode() != &GetNode()) {
        Of(*GetNode().Parent());
    }
}

// Sorts by place among the node's components, not by order of arrival, because drawing, styling
// and the choice of clip radius follow this list.
void RectTransform::Attach(Widget& widget) {
    const auto components = GetNode().Components();
    const auto placeOf = [&](const Component* component) {
        return std::ranges::find(components, component, &std::shared_ptr<Component>::get);
    };
    _widgets.insert(std::ranges::upper_bound(_widgets, placeOf(&widget), {}, placeOf), &widget);
    FindLayoutWidgets();
}

void RectTransform::Detach(Widget& widget) {
    std::erase(_widgets, &widget);
    // Looks for the roles afresh, so that no pointer to the detached widget stays behind.
    FindLayoutWidgets();
}

Appearance RectTransform::GetAppearance() const {
    Appearance appearance;
    for (const Widget* widget : _widgets) {
        widget->Style(appearance);
    }
    return appearance;
}

// The first widget with a radius decides. A radius of 0 still clips; only an empty result means no
// clipping.
std::optional<float> RectTransform::ClipRadius() const {
    for (const Widget* widget : _widgets) {
        if (const auto radius = widget->ClipRadius()) {
            return radius;
        }
    }
    return std::nullopt;
}

void RectTransform::FindLayoutWidgets() {
    _group = nullptr;
    _element = nullptr;
    _isFitted = {};
    for (Widget* widget : _widgets) {
        if (auto* element = dynamic_cast<LayoutElement*>(widget)) {
            _element = element;
        } else if (const auto* fitter = dynamic_cast<ContentSizeFitter*>(widget)) {
            _isFitted = {fitter->Fits(Horizontal), fitter->Fits(Vertical)};
        } else if (auto* group = dynamic_cast<LayoutGroup*>(widget)) {
            _group = group;
        }
    }
    InvalidateLayout();
}

} // namespace Platform
