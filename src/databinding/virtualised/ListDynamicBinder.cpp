/*
 * Joins a collection binding, a view pool and the layout controller. CreateBindings must run
 * first, as OnRegistering hands the binding it made to the controller. After that the binding,
 * which has this binder as its factory, asks here for the visible items, and the controller
 * answers by reading them back from the binding.
 */
#include "databinding/virtualised/ListDynamicBinder.h"

#include "databinding/checking/BindingChecker.h"
#include "databinding/pools/LocalViewPool.h"
#include "databinding/pools/ViewPoolManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ListDynamicBinder::Describe(TypeBuilder<ListDynamicBinder>& type) {
    type.Base<ItemViewsBinder>();
    type.Content<&ListDynamicBinder::_viewTemplate>();
    type.Fields<&ListDynamicBinder::_usePool>();
}

void ListDynamicBinder::CreateBindings() {
    RequireViewTemplate(_viewTemplate);
    _dynamicController = Require<IDynamicController>("Need DynamicController component");
    const auto binding = std::make_shared<ListDynamicBinding>(_collectionPath, this);
    _listDynamicBinding = binding;
    BindCollection(binding);
}

void ListDynamicBinder::OnRegistering() {
    _viewPool = _usePool ? ViewPoolManager::Instance().GetViewPool(*_viewTemplate).Lock()
                         : Share(&LocalViewPool::Create(GetNode()));
    _dynamicController->Init(_listDynamicBinding, *_viewTemplate);
}

void ListDynamicBinder::GetDynamicItems(std::vector<Value>& itemList) {
    // The controller only appends, so old entries must go first.
    itemList.clear();
    _dynamicController->GetDynamicItems(itemList);
}

void ListDynamicBinder::UpdateView() {
    // The controller is unset until CreateBindings has found it, and the node may already be
    // destroyed.
    if (_dynamicController && !GetNode().IsDestroyed()) {
        _dynamicController->UpdateView();
    }
}

void ListDynamicBinder::CheckNested(const BindingChecker& checker) const {
    checker.CheckContext(_viewTemplate->Root(), checker.ItemTypeAt(_collectionPath));
}

} // namespace Brindle::DataBinding
