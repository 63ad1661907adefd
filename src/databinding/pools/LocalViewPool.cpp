/*
 * Keeps a separate FreeViews per template and records which template a view was made from, so that
 * a release finds the right list. Free views wait below the component's own node.
 */
#include "databinding/pools/LocalViewPool.h"

#include "databinding/bindings/BindingLog.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

LocalViewPool& LocalViewPool::Create(Node& parent) {
    return parent.CreateChild("LocalViewPool").AddComponent<LocalViewPool>();
}

Handle<Node> LocalViewPool::GetViewObject(const Template& viewTemplate) {
    // The first request for a template creates its empty list here.
    const Handle<Node> view = &_poolDictionary[&viewTemplate].Take(viewTemplate, GetNode());
    _instanceDictionary[view] = &viewTemplate;
    return view;
}

void LocalViewPool::ReleaseViewObject(Node& view) {
    const auto instance = _instanceDictionary.find(&view);
    if (instance == _instanceDictionary.end()) {
        LogFault("Unknown instance", &view);
    } else {
        _poolDictionary[instance->second].Park(view, GetNode());
    }
}

void LocalViewPool::OnDestroy() {
    // Views still in use are in no free list and are not destroyed here.
    for (auto& [viewTemplate, views] : _poolDictionary) {
        views.DestroyAll();
    }
    _poolDictionary.clear();
    _instanceDictionary.clear();
}

} // namespace Brindle::DataBinding
