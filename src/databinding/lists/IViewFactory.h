#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Value.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

/// Makes and takes back the views of a bound collection's items.
class IViewFactory {
public:
    virtual ~IViewFactory() = default;

    /// An active node, in its place, with a data context for the item.
    virtual Node& CreateItemView(const Value& item) = 0;
    virtual void ReleaseItemView(Node& view) = 0;

    /// Called after every batch of changes.
    virtual void UpdateView() = 0;
};

} // namespace Brindle::DataBinding
