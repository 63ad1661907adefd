#pragma once

#include "databinding/Namespaces.h"
#include "platform/assets/Template.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

/// Keeps released item views, inactive, to hand them out again.
class IViewPool {
public:
    virtual ~IViewPool() = default;

    /// A node made from the template, for the caller to place and activate; empty when the pool cannot serve it.
    virtual Handle<Node> GetViewObject(const Template& viewTemplate) = 0;
    virtual void ReleaseViewObject(Node& view) = 0;
};

} // namespace Brindle::DataBinding
