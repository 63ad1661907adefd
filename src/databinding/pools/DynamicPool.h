/*
 * Spreads requests over other pools by means of two maps, one from template to pool and one from a
 * view in use to the pool it came from.
 */
#pragma once

#include "databinding/pools/IViewPool.h"
#include "platform/core/OrderedMap.h"

namespace Brindle::DataBinding {

using ViewPoolDictionary = OrderedMap<const Template*, Handle<IViewPool>>;

/// Several shared pools as one, for a list with several templates.
class DynamicPool final : public Object, public IViewPool {
public:
    explicit DynamicPool(ViewPoolDictionary viewPoolDictionary) : _viewPoolDictionary(std::move(viewPoolDictionary)) {}

    Handle<Node> GetViewObject(const Template& viewTemplate) override;
    void ReleaseViewObject(Node& view) override;

private:
    // Keyed by address, so an equal copy of a template would not be found.
    ViewPoolDictionary _viewPoolDictionary;
    std::unordered_map<Handle<Node>, Handle<IViewPool>> _instanceDictionary;
};

} // namespace Brindle::DataBinding
