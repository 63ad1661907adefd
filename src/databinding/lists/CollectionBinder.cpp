/*
 * Supplies the item views for a bound collection, made either from a stored template or by cloning
 * a node in the scene. `CreateBindings` insists on a usable source before it binds the collection,
 * and `OnRegistering` then prepares the pool or hides the original node.
 */
#include "databinding/lists/CollectionBinder.h"

#include "databinding/checking/BindingChecker.h"
#include "databinding/pools/ViewPoolManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void CollectionBinder::Describe(TypeBuilder<CollectionBinder>& type) {
    using Self = CollectionBinder;
    type.Base<ItemViewsBinder>();
    type.Content<&Self::_viewTemplate>();
    type.Fields<&Self::_viewTemplateNode, &Self::_usePool, &Self::_disableOriginalViewTemplate>();
}

void CollectionBinder::CreateBindings() {
    if (_viewTemplateNode) {
        RequireDataContext(*_viewTemplateNode);
    } else {
        RequireViewTemplate(_viewTemplate);
    }
    BindCollection();
}

void CollectionBinder::OnRegistering() {
    if (_usePool && _viewTemplate) {
        // The pool is fetched only for a stored template; clones of a scene node are not pooled
        // here.
        _viewPool = ViewPoolManager::Instance().GetViewPool(*_viewTemplate).Lock();
    } else if (_disableOriginalViewTemplate && _viewTemplateNode) {
        _viewTemplateNode->SetActive(false);
    }
}

Node& CollectionBinder::CreateItemView(const Value& item) {
    if (_viewTemplate) {
        return ItemViewsBinder::CreateItemView(item);
    }
    Node& view = ItemContainer().InstantiateChild(*_viewTemplateNode);
    // A clone copies the active state of the original, which `OnRegistering` may have switched
    // off.
    view.SetActive(true);
    return view;
}

void CollectionBinder::CheckNested(const BindingChecker& checker) const {
    checker.CheckContext(_viewTemplate ? _viewTemplate->Root() : *_viewTemplateNode,
                         checker.ItemTypeAt(_collectionPath));
}

} // namespace Brindle::DataBinding
