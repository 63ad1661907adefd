/*
 * Forwards a request to the pool held for the template and remembers that pool per view, because a
 * release names the view but not its template.
 */
#include "databinding/pools/DynamicPool.h"

#include "platform/core/Log.h"

namespace Brindle::DataBinding {

Handle<Node> DynamicPool::GetViewObject(const Template& viewTemplate) {
    const Handle<IViewPool>* pool = _viewPoolDictionary.Find(&viewTemplate);
    const Handle<Node> view = pool && *pool ? (*pool)->GetViewObject(viewTemplate) : nullptr;
    if (view) {
        _instanceDictionary[view] = *pool;
    }
    return view;
}

void DynamicPool::ReleaseViewObject(Node& view) {
    // Extracting forgets the view even if its pool's handle is empty. The view then stays active,
    // which makes ReleaseItemView destroy it.
    const auto instance = _instanceDictionary.extract(&view);
    if (!instance) {
        Log::Warning(Format("Unknown view instance {0}", view.Name()));
    } else if (const Handle<IViewPool>& pool = instance.mapped()) {
        pool->ReleaseViewObject(view);
    }
}

} // namespace Brindle::DataBinding
