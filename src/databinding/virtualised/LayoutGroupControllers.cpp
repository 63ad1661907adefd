/*
 * Turns the scroll position into the range of items in sight, and places the layout group within a
 * content area as long as the whole list. A scroll event works the range out again; when it has
 * changed, the accessor syncs its views, which leads back into GetDynamicItems, and the group is
 * then moved. All distances rest on the one item size that Init reads from the template, and
 * IsReady holds everything back until Init has supplied the accessor.
 */
#include "databinding/virtualised/LayoutGroupControllers.h"

#include "databinding/bindings/BindingLog.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/layout/LayoutElement.h"

namespace Brindle::DataBinding {

void LayoutGroupController::Describe(TypeBuilder<LayoutGroupController>& type) {
    type.Base<Component>();
    type.Fields<&LayoutGroupController::_layoutGroup>();
}

void LayoutGroupController::OnCreate() {
    if (!_layoutGroup) {
        return LogFault("layoutGroup is null", this);
    }
    _scrollRect = GetNode().GetComponent<ScrollView>();
    if (!_scrollRect) {
        return LogFault("Require ScrollRect component", this);
    }
    // With the pivot on the top or left edge, a change of length grows the content away from its
    // start.
    _scrollRect->Content().SetPivot(IsVertical() ? Vector2(0.5F, 1) : Vector2(0, 0.5F));
    Hold(_scrollRect->ValueChanged.Subscribe(this, [this](Vector2) { OnScrollRectChanged(); }));
}

void LayoutGroupController::Init(Handle<IDynamicBindingAccessor> accessor, const Template& viewTemplate) {
    _accessor = std::move(accessor);
    if (const auto element = viewTemplate.Root().GetComponent<LayoutElement>()) {
        _itemSize = IsVertical() ? element->PreferredHeight() : element->PreferredWidth();
    } else {
        LogFault("ILayoutElement is null", this);
    }
}

bool LayoutGroupController::IsReady() const {
    return _scrollRect && _layoutGroup && _accessor && _accessor->IsBound();
}

void LayoutGroupController::GetDynamicItems(std::vector<Value>& itemList) {
    for (const int index : GetVisibleRange().Indices()) {
        itemList.push_back(_accessor->GetItem(index));
    }
}

void LayoutGroupController::UpdateView() {
    if (!IsReady()) {
        return;
    }
    UpdateContentSize();
    const float offset = static_cast<float>(GetItemIndex(ScrolledDistance())) * Stride();
    _layoutGroup->GetRectTransform().SetAnchoredPosition(IsVertical() ? Vector2(0, -offset) : Vector2(offset, 0));
}

void LayoutGroupController::OnScrollRectChanged() {
    const IndexRange range = GetVisibleRange();
    if (IsReady() && range != _lastRange) {
        // Stored before the calls below, so that a scroll event raised during them with the same
        // range does nothing.
        _lastRange = range;
        _accessor->UpdateDynamicList();
        UpdateView();
    }
}

// Empty while not ready, without a window, or when scrolled past the last item, which also covers
// an empty list. With items of 100, spacing 10, no padding, a window of 300 and 10 items, a
// distance of 320 gives 3 to 5.
IndexRange LayoutGroupController::GetVisibleRange() const {
    const float length = IsReady() ? WindowLength() : 0;
    if (length <= 0) {
        return IndexRange::Empty();
    }
    const int count = _accessor->ItemCount();
    const int first = GetItemIndex(ScrolledDistance());
    if (first >= count) {
        return IndexRange::Empty();
    }
    return {first, std::min(GetItemIndex(ScrolledDistance() + length), count - 1)};
}

void LayoutGroupController::UpdateContentSize() {
    const Edges& padding = _layoutGroup->Padding();
    const auto count = static_cast<float>(_accessor->ItemCount());
    const float paddings = IsVertical() ? padding.Top + padding.Bottom : padding.Left + padding.Right;
    // Ten items have nine gaps; the maximum keeps an empty list from counting minus one gap.
    const float length = paddings + _layoutGroup->Spacing() * std::max(0.0F, count - 1) + _itemSize * count;
    _scrollRect->Content().SetSizeDelta(IsVertical() ? Vector2(0, length) : Vector2(length, 0));
}

int LayoutGroupController::GetItemIndex(float distance) const {
    const Edges& padding = _layoutGroup->Padding();
    const float firstItemEnd = _itemSize + (IsVertical() ? padding.Top : padding.Left);
    // Beyond the first item, each stride adds one: for items of 100 and spacing 10, a distance of
    // 320 leaves 220, two strides, so index 3. Scrolling back past the start gives 0.
    return distance < firstItemEnd ? 0 : WholeSteps(distance - firstItemEnd, Stride()) + 1;
}

float LayoutGroupController::ScrolledDistance() const {
    const Vector2 position = _scrollRect->Content().AnchoredPosition();
    // Content moves up or left as the list scrolls, so y grows while x falls.
    return IsVertical() ? position.y : -position.x;
}

float LayoutGroupController::WindowLength() const {
    const float viewportLength = _scrollRect->Viewport().Size()[_axis];
    return viewportLength > 0 ? viewportLength : _scrollRect->GetRectTransform().Size()[_axis];
}

} // namespace Brindle::DataBinding
