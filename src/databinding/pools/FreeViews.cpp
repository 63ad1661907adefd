/*
 * Parks unused views below a pool's node and takes them out again, instantiating one when none is
 * left.
 */
#include "databinding/pools/FreeViews.h"

namespace Brindle::DataBinding {

Node& FreeViews::Take(const Template& viewTemplate, Node& poolNode) {
    // Handles whose node is gone are dropped on the way: with a destroyed view on top of a live
    // one, the second round returns the live one.
    while (!_views.empty()) {
        const Handle<Node> view = std::move(_views.back());
        _views.pop_back();
        if (view && !view->IsDestroyed()) {
            view->SetParent(nullptr);
            return *view;
        }
    }
    return poolNode.InstantiateChild(viewTemplate);
}

void FreeViews::Park(Node& view, Node& poolNode) {
    if (view.IsDestroyed() || poolNode.IsDestroyed()) {
        return;
    }
    view.SetActive(false);
    view.SetParent(&poolNode);
    _views.emplace_back(&view);
}

void FreeViews::DestroyAll() {
    // The list is emptied first, so a call back into it during Destroy finds no views.
    for (const auto& view : std::exchange(_views, {})) {
        if (view) {
            view->Destroy();
        }
    }
}

} // namespace Brindle::DataBinding
