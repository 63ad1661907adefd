/*
 * Binders are joined here to the data context on or above their node, and calls that would change
 * nothing are dropped: there is no context to leave, or the node already has the wanted state.
 */
#include "databinding/contexts/ContextLookup.h"

#include "databinding/bindings/BindingLog.h"

namespace Brindle::DataBinding {

Handle<IDataContext> BindingUtility::FindDataContext(const Node& node) {
    return node.GetComponentInParent<IDataContext>();
}

void BindingUtility::AddBinding(const BindingList& bindings, const Node& node, Handle<IDataContext>& dataContext) {
    // The caller keeps this handle for RemoveBinding, which must address the same context even if
    // the node has since moved to another parent.
    dataContext = FindDataContext(node);
    if (dataContext) {
        dataContext->AddBindings(bindings);
    } else {
        LogFault("Failed to find DataContext", &node);
    }
}

void BindingUtility::RemoveBinding(const BindingList& bindings, const Handle<IDataContext>& dataContext) {
    if (dataContext) {
        dataContext->RemoveBindings(bindings);
    }
}

void BindingUtility::SetSceneNodeActive(Node& node, bool value) {
    if (node.IsActiveSelf() != value) {
        node.SetActive(value);
    }
}

} // namespace Brindle::DataBinding
