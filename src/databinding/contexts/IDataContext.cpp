/*
 * Adds or removes bindings one by one over a copy of the list, because a caller may pass the
 * context's own `GetBindingList()`, which each step can change.
 */
#include "databinding/contexts/IDataContext.h"

namespace Brindle::DataBinding {

void IDataContext::AddBindings(const BindingList& bindings) {
    for (const auto& binding : BindingList(bindings)) {
        AddBinding(binding);
    }
}

void IDataContext::RemoveBindings(const BindingList& bindings) {
    for (const auto& binding : BindingList(bindings)) {
        RemoveBinding(binding);
    }
}

} // namespace Brindle::DataBinding
