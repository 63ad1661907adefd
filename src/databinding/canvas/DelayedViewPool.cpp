/*
 * Serves a view from those parked under the same template before it asks the real pool.
 * _instanceDictionary remembers the template of each view obtained there, which is how a released
 * view finds its list.
 */
#include "databinding/canvas/DelayedViewPool.h"

#include "databinding/bindings/BindingLog.h"

namespace Brindle::DataBinding {

Node& DelayedViewPool::GetViewObject(const Template& viewTemplate) {
    if (auto& parked = _poolDictionary[&viewTemplate]; !parked.empty()) {
        Node& view = *parked.back();
        parked.pop_back();
        return view;
    }
    const Handle<Node> view = _viewPool->GetViewObject(viewTemplate);
    _instanceDictionary[view] = &viewTemplate;
    return *view;
}

void DelayedViewPool::ReleaseViewObject(Node& view) {
    const auto instance = _instanceDictionary.find(&view);
    if (instance == _instanceDictionary.end()) {
        LogFault("Unknown instance", &view);
    } else {
        _poolDictionary[instance->second].emplace_back(&view);
    }
}

void DelayedViewPool::Release() {
    for (auto& [viewTemplate, parked] : _poolDictionary) {
        // The list is emptied before its views are handed back, so GetViewObject cannot give out
        // one of them again.
        for (const auto& view : std::exchange(parked, {})) {
            _viewPool->ReleaseViewObject(*view);
        }
    }
}

} // namespace Brindle::DataBinding
