/*
 * Turns the items of a bound collection into nodes below the container and takes them back. The
 * binding given to BindCollection calls CreateItemView and ReleaseItemView; the template comes
 * from TemplateFor, and the node from _viewPool or a fresh instance. _pooledViews records the
 * pooled ones, so that a release takes the matching way.
 */
#include "databinding/lists/ItemViewsBinder.h"

#include "databinding/contexts/ContextLookup.h"
#include "databinding/lists/CollectionBinding.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ItemViewsBinder::Describe(TypeBuilder<ItemViewsBinder>& type) {
    using Self = ItemViewsBinder;
    type.Base<Binder>();
    type.Fields<&Self::_collectionPath, &Self::_collectionViewPath, &Self::_container>();
    type.Properties<&Self::GetCollectionView>();
}

void ItemViewsBinder::BindCollection() {
    BindCollection(std::make_shared<CollectionBinding>(_collectionPath, this));
}

void ItemViewsBinder::BindCollection(const std::shared_ptr<ItemsBinding>& binding) {
    Add(binding);
    if (!_collectionViewPath.empty()) {
        // Stored before it is bound, so that GetCollectionView already returns it when the binding
        // reads it.
        _collectionView = binding->CreateCollectionView();
        Bind(_collectionViewPath, "CollectionView", BindOptions::Lent());
    }
}

void ItemViewsBinder::RequireDataContext(const Node& viewRoot) {
    Require(viewRoot.GetComponent<IDataContext>() != nullptr, "ViewTemplate need IDataContext component");
}

const Template& ItemViewsBinder::RequireViewTemplate(const std::shared_ptr<Template>& viewTemplate) {
    Require(viewTemplate != nullptr, "viewTemplate is null");
    // ItemsBinding::AddView uses this component without a test, so a template lacking it must fail
    // here.
    RequireDataContext(viewTemplate->Root());
    return *viewTemplate;
}

Node& ItemViewsBinder::CreateItemView(const Value& item) {
    const Template& viewTemplate = TemplateFor(item);
    Handle<Node> view = _viewPool ? _viewPool->GetViewObject(viewTemplate) : nullptr;
    if (view) {
        _pooledViews.insert(view);
        view->SetParent(&ItemContainer());
        view->SetAsLastSibling();
    } else {
        view = &ItemContainer().InstantiateChild(viewTemplate);
    }
    BindingUtility::SetSceneNodeActive(*view, true);
    return *view;
}

void ItemViewsBinder::ReleaseItemView(Node& view) {
    // Erased even for a destroyed view, so that the set keeps no entry for it.
    const bool isPooled = _pooledViews.erase(&view) > 0;
    if (view.IsDestroyed()) {
        return;
    }
    if (isPooled) {
        _viewPool->ReleaseViewObject(view);
    }
    // A pool that has gone leaves the view showing.
    if (!isPooled || view.IsActiveSelf()) {
        view.Destroy();
    }
}

} // namespace Brindle::DataBinding
