#pragma once

#include "databinding/canvas/CanvasData.h"
#include "databinding/canvas/DelayedViewPool.h"
#include "databinding/pools/ObjectPool.h"
#include "databinding/virtualised/IndexRange.h"
#include "platform/core/OrderedMap.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/ScrollView.h"

namespace Brindle::DataBinding {

/// Shows a `CanvasData` in the scroll view on its node, with views for only the nodes of the sections in sight.
class CanvasPrinter final : public Component {
public:
    /// A node that has a view.
    struct NodeItem {
        const CanvasData::Node* Node = nullptr;
        Handle<RectTransform> Transform;
        /// How many of the visible sections list it.
        int ReferencedCount = 0;

        void Reset() { *this = {}; }
    };
    using ItemAction = std::function<void(const NodeItem&)>;

    CanvasPrinter();

    static void Describe(TypeBuilder<CanvasPrinter>& type);

    Signal<const NodeItem&> NodeItemAdded;
    Signal<const NodeItem&> NodeItemRemoved;

    /// Subscribes to both events. The items that are live now count as added, and those that are live when the token
    /// ends count as removed.
    Subscription RegisterEvents(ItemAction nodeItemAddedAction, ItemAction nodeItemRemovedAction);

private:
    void OnStart() override;

    IndexRange VisibleSections() const;
    void UpdateView();
    void AddSection(const CanvasData::Section& section);
    void RemoveSection(const CanvasData::Section& section);
    void AddItem(const CanvasData::Node& node);
    void RemoveItem(const CanvasData::Node& node);
    void OrderViews() const;
    void ForEachItem(const ItemAction& action) const;

    std::shared_ptr<CanvasData> _data;
    bool _enableDebug = false;

    std::optional<DelayedViewPool> _viewPool;
    ObjectPool<std::shared_ptr<NodeItem>> _nodeItemPool;
    Handle<ScrollView> _scrollRect;
    IndexRange _lastRange;
    OrderedMap<const CanvasData::Node*, std::shared_ptr<NodeItem>> _nodeDictionary;
};

} // namespace Brindle::DataBinding
