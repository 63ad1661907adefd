#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/lists/ItemsBinding.h"
#include "databinding/pools/IViewPool.h"

#include <unordered_set>

namespace Brindle::DataBinding {

/// The base of the binders that show a collection as item views below a `container`, by default their own node. A
/// subclass calls `BindCollection` from `CreateBindings` and says which template an item gets.
class ItemViewsBinder : public Binder, public virtual IViewFactory {
public:
    static void Describe(TypeBuilder<ItemViewsBinder>& type);

    /// Empty without a `collectionViewPath`.
    const Handle<ICollectionView>& GetCollectionView() const { return _collectionView; }

    /// From the pool where that has one to give, and otherwise made and injected anew.
    Node& CreateItemView(const Value& item) override;
    void ReleaseItemView(Node& view) override;
    void UpdateView() override {}

protected:
    virtual const Template& TemplateFor(const Value& item) const = 0;

    /// Shows every item, or as many as `binding` chooses.
    void BindCollection();
    void BindCollection(const std::shared_ptr<ItemsBinding>& binding);

    static void RequireDataContext(const Node& viewRoot);
    static const Template& RequireViewTemplate(const std::shared_ptr<Template>& viewTemplate);

    Node& ItemContainer() const { return _container ? *_container : GetNode(); }

    std::string _collectionPath;
    /// Set in `OnRegistering` by a binder that pools.
    std::shared_ptr<IViewPool> _viewPool;

private:
    std::string _collectionViewPath;
    Handle<Node> _container;
    Handle<ICollectionView> _collectionView;
    std::unordered_set<Handle<Node>> _pooledViews;
};

} // namespace Brindle::DataBinding
