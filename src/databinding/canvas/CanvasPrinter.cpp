/*
 * Turns the scroll position into a range of sections and keeps one view for each node that those
 * sections list. OnStart sizes the content and runs the first UpdateView, and scroll events run it
 * again. UpdateView compares the new range with _lastRange, drops the sections that left and adds
 * those that came in. A node can be listed by several sections, so _nodeDictionary holds one
 * counted item per node. Released views wait in _viewPool until both loops are done.
 */
#include "databinding/canvas/CanvasPrinter.h"

#include "databinding/bindings/BindingLog.h"
#include "databinding/contexts/ContextLookup.h"
#include "databinding/pools/LocalViewPool.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

CanvasPrinter::CanvasPrinter()
    : _nodeItemPool([] { return std::make_shared<NodeItem>(); }, [](const auto& item) { item->Reset(); }) {}

void CanvasPrinter::Describe(TypeBuilder<CanvasPrinter>& type) {
    type.Base<Component>();
    type.Fields<&CanvasPrinter::_data, &CanvasPrinter::_enableDebug>();
}

Subscription CanvasPrinter::RegisterEvents(ItemAction nodeItemAddedAction, ItemAction nodeItemRemovedAction) {
    const auto added = std::make_shared<Subscription>(NodeItemAdded.Subscribe(nodeItemAddedAction));
    const auto removed = std::make_shared<Subscription>(NodeItemRemoved.Subscribe(nodeItemRemovedAction));
    ForEachItem(nodeItemAddedAction);
    // The token ends both subscriptions before it replays the removals, so the action hears of
    // each live item once. The handle is tested because the component may be gone by then.
    return Subscription([printer = Handle(this), added, removed, nodeItemRemovedAction] {
        added->Reset();
        removed->Reset();
        if (printer) {
            LogFailures([&] { printer->ForEachItem(nodeItemRemovedAction); });
        }
    });
}

void CanvasPrinter::ForEachItem(const ItemAction& action) const {
    for (const auto& item : _nodeDictionary.Values()) {
        action(*item);
    }
}

void CanvasPrinter::OnStart() {
    _scrollRect = GetNode().GetComponent<ScrollView>();
    // Without a scroll view the method ends before it fills _viewPool or subscribes, so UpdateView
    // is not run at all.
    if (!_scrollRect) {
        return LogFault("Require ScrollRect Component", &GetNode());
    }
    RequireArgument(_data != nullptr, "data");
    _viewPool.emplace(&LocalViewPool::Create(GetNode()));

    RectTransform& content = _scrollRect->Content();
    content.SetPivot({0, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({_data->Width, _data->Height});

    UpdateView();
    Hold(_scrollRect->ValueChanged.Subscribe(this, [this](Vector2) { UpdateView(); }));
}

IndexRange CanvasPrinter::VisibleSections() const {
    const Rect viewport = _scrollRect->Viewport().GetRect();
    // An empty viewport rectangle falls back to that of the scroll view itself. If that is empty
    // too, the range is empty and UpdateView removes whatever was shown.
    const Rect window = viewport.IsEmpty() ? _scrollRect->GetRectTransform().GetRect() : viewport;
    if (window.IsEmpty() || _data->SectionList.empty()) {
        return IndexRange::Empty();
    }
    const auto sectionAt = [&](float distance, float sectionLength) {
        // The upper bound keeps a window that reaches past the content on the last section: with
        // 10 sections the index is at most 9.
        return std::min(WholeSteps(distance, sectionLength), static_cast<int>(_data->SectionList.size()) - 1);
    };
    const Vector2 position = _scrollRect->Content().AnchoredPosition();
    if (_data->Layout == CanvasData::LayoutType::Vertical) {
        return {sectionAt(position.y, _data->SectionHeight),
                sectionAt(position.y + window.Height, _data->SectionHeight)};
    }
    // Scrolling to the right moves the content to negative x, hence the minus signs. At x = -300
    // in a window 800 wide, the distances are 300 and 1100.
    return {sectionAt(-position.x, _data->SectionWidth), sectionAt(window.Width - position.x, _data->SectionWidth)};
}

void CanvasPrinter::UpdateView() {
    const IndexRange range = VisibleSections();
    if (range == _lastRange) {
        return;
    }
    // Removal comes first so that the views it parks can serve the sections added below. Release
    // must follow both loops, or nothing would be left to reuse.
    for (const int index : _lastRange.Indices()) {
        if (!range.Contains(index)) {
            RemoveSection(_data->SectionList[index]);
        }
    }
    for (const int index : range.Indices()) {
        if (!_lastRange.Contains(index)) {
            AddSection(_data->SectionList[index]);
        }
    }
    _viewPool->Release();
    OrderViews();
    _lastRange = range;
}

void CanvasPrinter::AddSection(const CanvasData::Section& section) {
    if (_enableDebug) {
        Log::Info(Format("Add section: {0}", section));
    }
    for (const CanvasData::Node* node : section.NodeList) {
        if (!_nodeDictionary.Contains(node)) {
            AddItem(*node);
        }
        // The count rises once per visible section that lists the node. If sections 2 and 3 both
        // list it, moving from 2-3 to 3-4 lowers the count from 2 to 1, and the view stays.
        ++_nodeDictionary.At(node)->ReferencedCount;
    }
}

void CanvasPrinter::RemoveSection(const CanvasData::Section& section) {
    if (_enableDebug) {
        Log::Info(Format("Remove section: {0}", section));
    }
    for (const CanvasData::Node* node : section.NodeList) {
        if (--_nodeDictionary.At(node)->ReferencedCount == 0) {
            RemoveItem(*node);
        }
    }
}

void CanvasPrinter::AddItem(const CanvasData::Node& node) {
    RequireArgument(node.ViewTemplate != nullptr, "template");
    Node& view = _viewPool->GetViewObject(*node.ViewTemplate);
    view.SetParent(&_scrollRect->Content().GetNode());
    RectTransform& transform = RectTransform::Of(view);
    transform.SetAnchoredPosition(node.AnchoredPosition);
    transform.SetSizeDelta(node.SizeDelta);
    view.SetLocalAngle(node.Rotation);
    BindingUtility::SetSceneNodeActive(view, true);
    if (const auto reader = view.GetComponent<ISerializableCanvasNode>(); reader && !node.Metadata.empty()) {
        reader->Deserialize(node.Metadata);
    }

    const auto item = _nodeItemPool.GetObject();
    item->Node = &node;
    item->Transform = &transform;
    _nodeDictionary.Add(&node, item);
    // The item is already in the dictionary here, but AddSection has yet to count it, so a handler
    // for a new item reads a ReferencedCount of 0.
    NodeItemAdded.Raise(*item);
}

void CanvasPrinter::RemoveItem(const CanvasData::Node& node) {
    const auto item = _nodeDictionary.At(&node);
    _viewPool->ReleaseViewObject(item->Transform->GetNode());
    _nodeDictionary.Remove(&node);
    // Handlers still find Node and Transform filled in, because the item goes back to its pool
    // only afterwards. They must not keep the reference, since the item is cleared and used again.
    NodeItemRemoved.Raise(*item);
    _nodeItemPool.PutObject(item);
}

void CanvasPrinter::OrderViews() const {
    auto items = _nodeDictionary.Values();
    // Items with the indices 7, 2 and 5 get the sibling positions 2, 0 and 1. The sort is not
    // stable, so nodes with equal indices have no fixed order.
    std::ranges::sort(items, {}, [](const auto& item) { return item->Node->Index; });
    int position = 0;
    for (const auto& item : items) {
        item->Transform->GetNode().SetSiblingIndex(position++);
    }
}

} // namespace Brindle::DataBinding
