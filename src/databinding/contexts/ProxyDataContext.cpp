/*
 * Exposes the link to the real context as a stored field and forwards removals through it, testing
 * the link first since a binding may be removed after that context has gone.
 */
#include "databinding/contexts/ProxyDataContext.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ProxyDataContext::Describe(TypeBuilder<ProxyDataContext>& type) {
    type.Base<Component>();
    type.Implements<IDataContext>();
    type.Fields<&ProxyDataContext::_realDataContext>();
}

void ProxyDataContext::RemoveBinding(const std::shared_ptr<IBinding>& binding) {
    if (_realDataContext) {
        _realDataContext->RemoveBinding(binding);
    }
}

} // namespace Brindle::DataBinding
