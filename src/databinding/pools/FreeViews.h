#pragma once

#include "databinding/pools/IViewPool.h"

namespace Brindle::DataBinding {

/// The views of one template that wait below a pool's node. The last one in is the first one out.
class FreeViews {
public:
    int Count() const { return static_cast<int>(_views.size()); }

    /// A free view, detached and still inactive, or else a new one.
    Node& Take(const Template& viewTemplate, Node& poolNode);

    /// A view that is being destroyed is let go.
    void Park(Node& view, Node& poolNode);

    void DestroyAll();

private:
    std::vector<Handle<Node>> _views;
};

} // namespace Brindle::DataBinding
