/*
 * Fills a free list with inactive views at creation, then registers with ViewPoolManager, from
 * which dynamic pools pick it up. On destruction the registration is withdrawn.
 */
#include "databinding/pools/PreloadedViewPool.h"

#include "databinding/Arguments.h"
#include "databinding/bindings/BindingLog.h"
#include "databinding/pools/ViewPoolManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void PreloadedViewPool::Describe(TypeBuilder<PreloadedViewPool>& type) {
    using Self = PreloadedViewPool;
    type.Base<Component>();
    type.Fields<&Self::_viewTemplate, &Self::_preloadCount, &Self::_poolCapacity>();
}

void PreloadedViewPool::OnCreate() {
    RequireArgument(_viewTemplate != nullptr, "viewTemplate");
    for (int made = 0; made < _preloadCount; ++made) {
        _freeObjects.Park(GetNode().InstantiateChild(*_viewTemplate), GetNode());
    }
    // False when the template already has a pool. OnDestroy must then leave the manager alone,
    // since removal goes by template and would drop the other pool's entry.
    _isRegistered = ViewPoolManager::Instance().AddViewPool(this, _viewTemplate.get());
}

void PreloadedViewPool::OnDestroy() {
    if (_isRegistered) {
        ViewPoolManager::Instance().RemoveViewPool(this, _viewTemplate.get());
    }
}

Handle<Node> PreloadedViewPool::GetViewObject(const Template& viewTemplate) {
    // A dynamic pool may still hold a handle while this node is being destroyed; null makes the
    // list instantiate the view itself.
    if (IsGone()) {
        return nullptr;
    }
    if (&viewTemplate != _viewTemplate.get()) {
        LogFault("Invalid view template", this, LogLevel::Warning);
        return nullptr;
    }
    return &_freeObjects.Take(viewTemplate, GetNode());
}

void PreloadedViewPool::ReleaseViewObject(Node& view) {
    if (IsGone()) {
        return;
    }
    // Views in use do not count: with a capacity of 32, a view returned to 31 waiting ones is
    // parked, and one returned to 32 is destroyed.
    if (_freeObjects.Count() >= _poolCapacity) {
        view.Destroy();
    } else {
        _freeObjects.Park(view, GetNode());
    }
}

} // namespace Brindle::DataBinding
