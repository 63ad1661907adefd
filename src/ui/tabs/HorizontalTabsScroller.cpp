/*
 * Lays the pages out in a row as wide as all of them together and slides that row by whole pages.
 * A sideways swipe moves _index one step through AnimateTo, and once the slide time has passed
 * ReportIndex raises the wired event. OnUpdate resizes the row when the number of pages changes.
 */
#include "ui/tabs/HorizontalTabsScroller.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Duskmere {

void HorizontalTabsScroller::Describe(TypeBuilder<HorizontalTabsScroller>& type) {
    using Self = HorizontalTabsScroller;
    type.Base<Component>();
    type.Fields<&Self::_content, &Self::_view, &Self::_horizontalScrollAnimationTime, &Self::_onIndexChangedByTouch>();
    type.Inject<&Self::_input, &Self::_tweener>();
}

void HorizontalTabsScroller::OnStart() {
    _input->FingerSwiped.Listen(this, [this](const Finger& finger) { OnSwipe(finger.SwipeScaledDelta); });
    UpdateSize();
}

void HorizontalTabsScroller::OnUpdate() {
    if (_content->ChildCount() != _numChildren) {
        UpdateSize();
    }
}

void HorizontalTabsScroller::UpdateSize() {
    _numChildren = _content->ChildCount();
    _horizontalSize = RectTransform::Of(*_view).Size().x;
    RectTransform::Of(*_content).SetSizeWithCurrentAnchors(Horizontal,
                                                           _horizontalSize * static_cast<float>(_numChildren));
}

void HorizontalTabsScroller::OnSwipe(Vector2 delta) {
    // A covered screen must not turn its pages at a swipe that was meant for the one above it.
    if (!IsActiveAndEnabled() || std::abs(delta.x) <= std::abs(delta.y)) {
        return;
    }
    // A swipe to the right goes back a page, one to the left goes on. The check above rules out a
    // zero x.
    AnimateTo(_index + (delta.x > 0 ? -1 : 1));
    _tweener->DelayedCall(GetNode(), _horizontalScrollAnimationTime, [this] { ReportIndex(); });
}

void HorizontalTabsScroller::AnimateTo(int index) {
    // Clamped to the row; with no pages the upper bound is -1 and the outer max still gives 0.
    _index = std::max(0, std::min(index, _content->ChildCount() - 1));
    // With pages 400 wide, index 2 puts the content at -800.
    const float x = -_horizontalSize * static_cast<float>(_index);
    // A slide still under way would pull the content towards its old target.
    _tweener->Cancel(_slide);
    _slide = _tweener->MoveAnchoredX(*_content, x, _horizontalScrollAnimationTime).Id();
}

void HorizontalTabsScroller::ReportIndex() const {
    // The arguments are filled in on a copy, which leaves the wired calls themselves unchanged.
    WiredEvent calls = _onIndexChangedByTouch;
    for (WiredCall& call : calls) {
        call.Argument = std::to_string(_index);
    }
    Raise(std::move(calls));
}

} // namespace Duskmere
