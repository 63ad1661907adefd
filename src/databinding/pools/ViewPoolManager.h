#pragma once

#include "databinding/pools/DynamicPool.h"

namespace Brindle::DataBinding {

/// Knows the shared pool of each template in the loaded scenes. What is missing or doubled is warned of.
class ViewPoolManager {
public:
    static ViewPoolManager& Instance();

    /// Says whether it was taken; a template keeps its first pool.
    bool AddViewPool(const Handle<IViewPool>& viewPool, const Template* viewTemplate);

    /// Without a template, the entry is found by the pool.
    void RemoveViewPool(const Handle<IViewPool>& viewPool, const Template* viewTemplate);

    Handle<IViewPool> GetViewPool(const Template& viewTemplate) const;

    /// Null unless every template has a pool.
    std::shared_ptr<DynamicPool> CreateDynamicPool(std::span<const Template* const> viewTemplates) const;

    void Clear() { _poolDictionary.Clear(); }

private:
    ViewPoolDictionary _poolDictionary;
};

} // namespace Brindle::DataBinding
