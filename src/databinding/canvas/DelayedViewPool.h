#pragma once

#include "databinding/pools/IViewPool.h"

#include <unordered_map>

namespace Brindle::DataBinding {

/// Holds released views back, active and in place, until `Release`, so that one update can reuse them without hiding
/// them.
class DelayedViewPool {
public:
    explicit DelayedViewPool(Handle<IViewPool> viewPool) : _viewPool(std::move(viewPool)) {}

    Node& GetViewObject(const Template& viewTemplate);
    void ReleaseViewObject(Node& view);

    /// Hands what is still held back to the real pool.
    void Release();

private:
    std::unordered_map<const Template*, std::vector<Handle<Node>>> _poolDictionary;
    std::unordered_map<Handle<Node>, const Template*> _instanceDictionary;
    Handle<IViewPool> _viewPool;
};

} // namespace Brindle::DataBinding
