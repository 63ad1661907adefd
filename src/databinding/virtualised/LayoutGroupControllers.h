#pragma once

#include "databinding/virtualised/DynamicList.h"
#include "databinding/virtualised/IndexRange.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/LayoutGroup.h"

namespace Brindle::DataBinding {

/// Lays out a virtualised list whose items all have the template's size. It sits on the scroll view's node. The content
/// is as long as all the items; the layout group within it holds the visible ones, and is moved to where they belong.
class LayoutGroupController : public Component, public IDynamicController {
public:
    static void Describe(TypeBuilder<LayoutGroupController>& type);

    void Init(Handle<IDynamicBindingAccessor> accessor, const Template& viewTemplate) override;
    void GetDynamicItems(std::vector<Value>& itemList) override;
    void UpdateView() override;

    IndexRange GetVisibleRange() const;

protected:
    explicit LayoutGroupController(Axis axis) : _axis(axis) {}

private:
    void OnCreate() override;

    bool IsReady() const;
    void OnScrollRectChanged();
    void UpdateContentSize();

    /// The first item that reaches beyond that distance from the content's start.
    int GetItemIndex(float distance) const;
    float ScrolledDistance() const;
    float WindowLength() const;
    float Stride() const { return _itemSize + _layoutGroup->Spacing(); }
    bool IsVertical() const { return _axis == Vertical; }

    Axis _axis;
    Handle<LayoutGroup> _layoutGroup;
    float _itemSize = 0;
    /// Stays empty when the controller is not properly set up.
    Handle<ScrollView> _scrollRect;
    Handle<IDynamicBindingAccessor> _accessor;
    IndexRange _lastRange;
};

class VerticalLayoutGroupController final : public LayoutGroupController {
public:
    VerticalLayoutGroupController() : LayoutGroupController(Vertical) {}
};

class HorizontalLayoutGroupController final : public LayoutGroupController {
public:
    HorizontalLayoutGroupController() : LayoutGroupController(Horizontal) {}
};

} // namespace Brindle::DataBinding
