#pragma once

#include "databinding/pools/FreeViews.h"

#include <unordered_map>

namespace Brindle::DataBinding {

/// The private pool of one list, for any number of templates and without a limit.
class LocalViewPool final : public Component, public IViewPool {
public:
    /// On a new child of `parent`.
    static LocalViewPool& Create(Node& parent);

    Handle<Node> GetViewObject(const Template& viewTemplate) override;
    void ReleaseViewObject(Node& view) override;

private:
    void OnDestroy() override;

    std::unordered_map<const Template*, FreeViews> _poolDictionary;
    std::unordered_map<Handle<Node>, const Template*> _instanceDictionary;
};

} // namespace Brindle::DataBinding
