/*
 * Moves one content node inside its parent to follow fingers, the wheel and a scrollbar. The drag
 * handlers place the content straight from the finger, while the frame update measures the
 * resulting speed and, once the finger is gone, lets the content glide on and spring back. The
 * allowed range is worked out afresh from the current sizes, so the content may grow or shrink at
 * any time. Report compares with what it last told, then updates the scrollbar and raises the
 * signal.
 */
#include "platform/widgets/controls/ScrollView.h"

#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Scrollbar.h"

namespace Platform {
namespace {

// Distances are units of the viewport, and rates are for each second.
constexpr float Friction = 2.6F;
constexpr float BrakingBeyondEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 18;
constexpr float RestingSpeed = 12;
constexpr float CatchSpeed = 400;
constexpr float SnapDistance = 0.5F;
constexpr float Tolerance = 0.01F;
constexpr float WheelStep = 160;
constexpr float LongestStretch = 320;

/// How far the content follows a finger that pulls it that far beyond its end.
Vector2 Stretched(Vector2 pull) {
    // Each axis starts at half the pull and nears 320 without reaching it: a pull of 640 shows as
    // 640 * 320 / 1280 = 160. The absolute value keeps the sign.
    return pull * LongestStretch / (glm::abs(pull) + 2 * LongestStretch);
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    using Self = ScrollView;
    type.Base<Widget>();
    type.Fields<&Self::_content, &Self::_horizontal, &Self::_vertical, &Self::_inertia, &Self::_elastic, &Self::_radius,
                &Self::_scrollbar>();
    type.Property<&Self::NormalizedPosition, &Self::SetNormalizedPosition>();
    type.Methods<&Self::ScrollToTop, &Self::ScrollToBottom>();
}

RectTransform& ScrollView::Content() const {
    return RectTransform::Of(_content ? *_content : GetNode().Child(0));
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*Content().GetNode().Parent());
}

Vector2 ScrollView::NormalizedPosition() const {
    const Range range = ScrollRange();
    const Vector2 length = range.Max - range.Min;
    const Vector2 fraction = (range.Max - Content().AnchoredPosition()) / glm::max(length, Tolerance);
    // An axis with nothing to scroll counts as left or top. Beyond an end the fraction leaves 0 to
    // 1, as it is not clamped.
    return {length.x > Tolerance ? fraction.x : 0, length.y > Tolerance ? fraction.y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // A binding writes back what it has just been told, which must not end a glide.
    if (position != NormalizedPosition()) {
        const Range range = ScrollRange();
        MoveWithinRange(glm::mix(range.Max, range.Min, position));
    }
}

void ScrollView::ScrollToTop() {
    SetNormalizedPosition({NormalizedPosition().x, 1});
}

void ScrollView::ScrollToBottom() {
    SetNormalizedPosition({NormalizedPosition().x, 0});
}

bool ScrollView::AcceptsDrag(Vector2 direction) const {
    return HasContent() && (std::abs(direction.x) > std::abs(direction.y) ? _horizontal : _vertical);
}

bool ScrollView::CatchesPress() const {
    return glm::length(_velocity) > CatchSpeed;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    _velocity = {};
    _lastFramePosition = Content().AnchoredPosition();
    // Measured from where the finger was before this event's movement, so that this movement is
    // not lost.
    _grip = _lastFramePosition - Viewport().ScreenToLocal(event.Position - event.Delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_isDragged) {
        const Range range = ScrollRange();
        const Vector2 wanted = Viewport().ScreenToLocal(event.Position) + _grip;
        const Vector2 inside = glm::clamp(wanted, range.Min, range.Max);
        MoveTo(_elastic ? inside + Stretched(wanted - inside) : inside);
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
    // The measured velocity is left in place for Glide, unless inertia is off. Springing back
    // needs no velocity, so it works either way.
    if (!_inertia) {
        StopMovement();
    }
}

void ScrollView::OnScroll(Vector2 notches) {
    if (HasContent()) {
        const Vector2 step = _vertical ? -notches : Vector2{notches.y - notches.x, 0};
        MoveWithinRange(Content().AnchoredPosition() + step * WheelStep);
    }
}

void ScrollView::OnStart() {
    if (_scrollbar) {
        _scrollbar->ValueChanged.Listen(this, [this](float value) {
            // The bar holds its value within 0 to 1. Without this check, content pulled beyond its
            // end would be clamped back by the bar's echo.
            if (!_isUpdatingScrollbar) {
                SetNormalizedPosition(Vector2(value));
            }
        });
    }
}

void ScrollView::OnDisable() {
    _isDragged = false;
    StopMovement();
    Widget::OnDisable();
}

void ScrollView::OnLateUpdate() {
    if (!HasContent()) {
        return;
    }
    const float seconds = MainLoop::Current().UnscaledDeltaTime();
    if (!_isDragged) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vector2 position = Content().AnchoredPosition();
        const Vector2 speed = (position - std::exchange(_lastFramePosition, position)) / seconds;
        // Blends by elapsed time: after 1/60 s about 74% of the old velocity is kept. A finger
        // that rests before letting go brings it down towards zero, so no fling follows.
        _velocity = glm::mix(speed, _velocity, std::exp(-VelocitySmoothing * seconds));
    }
    Report();
}

bool ScrollView::HasContent() const {
    return _content || GetNode().ChildCount() > 0;
}

// Max puts the lower left corners of content and view together, Min the upper right ones. For a
// view from -50 to 50 and content 300 high, with pivot and anchors at the top, Max is -50 + 300 -
// 50 = 200 and Min is 0. The bounds are at least as big as the view, which keeps Min from
// exceeding Max.
ScrollView::Range ScrollView::ScrollRange() const {
    const RectTransform& content = Content();
    const Rect view = Viewport().GetRect();
    const Vector2 size = content.Size() * Vector2(content.GetNode().LocalScale());
    // Content that is smaller than the view stays where its pivot puts it.
    const Rect bounds = Rect::Around(content.Pivot(), glm::max(size, view.Size()));
    const Vector2 anchorPoint = view.At(glm::mix(content.AnchorMin(), content.AnchorMax(), content.Pivot()));
    const Vector2 max = view.Min() - bounds.Min() - anchorPoint;
    return {max - (bounds.Size() - view.Size()), max};
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 current = Content().AnchoredPosition();
    const Vector2 next{_horizontal ? position.x : current.x, _vertical ? position.y : current.y};
    if (next != current) {
        Content().SetAnchoredPosition(next);
    }
}

void ScrollView::MoveWithinRange(Vector2 position) {
    const Range range = ScrollRange();
    StopMovement();
    MoveTo(glm::clamp(position, range.Min, range.Max));
    Report();
}

void ScrollView::Glide(float seconds) {
    const Range range = ScrollRange();
    Vector2 position = Content().AnchoredPosition() + _velocity * seconds;
    for (const Axis axis : {Horizontal, Vertical}) {
        const float end = std::clamp(position[axis], range.Min[axis], range.Max[axis]);
        const float beyond = _elastic ? (position[axis] - end) * std::exp(-SpringRate * seconds) : 0;
        // Has to compare before the position is overwritten below. At 1/60 s the factor is about
        // 0.96 inside the range and 0.61 beyond it.
        _velocity[axis] *= std::exp(-(position[axis] == end ? Friction : BrakingBeyondEnd) * seconds);
        _velocity[axis] = std::abs(_velocity[axis]) < RestingSpeed ? 0 : _velocity[axis];
        // Decay alone would not reach the end, so the last half unit is skipped. Without
        // elasticity `beyond` is 0 and the content stops at the end at once.
        position[axis] = std::abs(beyond) < SnapDistance ? end : end + beyond;
    }
    MoveTo(position);
}

void ScrollView::Report() {
    const Vector2 position = Content().AnchoredPosition();
    const Range range = ScrollRange();
    if (position != _reportedPosition || range != _reportedRange) {
        // Stored before anyone is told: ShowOnScrollbar reads the range, and a listener that moves
        // the content comes back into Report.
        _reportedPosition = position;
        _reportedRange = range;
        ShowOnScrollbar();
        ValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::ShowOnScrollbar() {
    if (!_scrollbar) {
        return;
    }
    const Axis axis = _vertical ? Vertical : Horizontal;
    const float view = Viewport().Size()[axis];
    const float hidden = _reportedRange.Max[axis] - _reportedRange.Min[axis];
    _isUpdatingScrollbar = true;
    LogFailures([&] { _scrollbar->SetValue(NormalizedPosition()[axis]); });
    _isUpdatingScrollbar = false;
    _scrollbar->SetSize(view / (view + hidden));
    _scrollbar->GetNode().SetActive(hidden > SnapDistance);
}

} // namespace Platform
