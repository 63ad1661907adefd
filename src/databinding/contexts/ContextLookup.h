#pragma once

#include "databinding/contexts/IDataContext.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

namespace BindingUtility {

/// The first data context on the node, or else above it; empty when there is none.
Handle<IDataContext> FindDataContext(const Node& node);

/// Registers with the node's data context, which is stored first, because binding may throw. Without one it logs an
/// error.
void AddBinding(const BindingList& bindings, const Node& node, Handle<IDataContext>& dataContext);

/// An empty context does nothing.
void RemoveBinding(const BindingList& bindings, const Handle<IDataContext>& dataContext);

void SetSceneNodeActive(Node& node, bool value);

} // namespace BindingUtility

} // namespace Brindle::DataBinding
