#pragma once

#include "databinding/lists/ItemsBinding.h"
#include "databinding/virtualised/DynamicList.h"

namespace Brindle::DataBinding {

class DynamicCollectionView;

/// Keeps views only for the items of a list that its factory asks for. Any change works the window out afresh.
class ListDynamicBinding final : public ItemsBinding, public IDynamicBindingAccessor {
public:
    ListDynamicBinding(std::string sourcePath, Handle<IDynamicViewFactory> factory)
        : ItemsBinding(std::move(sourcePath), factory), _factory(std::move(factory)) {}

    Handle<ICollectionView> CreateCollectionView() override;

    bool IsBound() const override { return ItemsBinding::IsBound(); }
    int ItemCount() const override;
    Value GetItem(int index) const override;
    void UpdateDynamicList() override;

private:
    bool Accepts(const Value& collection) const override;
    std::string_view RequiredKind() const override { return "IList"; }
    void ResetItems() override;
    void OnCollectionChanged(const NotifyCollectionChangedEventArgs& change) override;

    Handle<IDynamicViewFactory> _factory;
    std::shared_ptr<DynamicCollectionView> _collectionView;
    /// The bound list, or a copy of it when it is a plain vector.
    std::shared_ptr<IUntypedList> _list;
};

/// The items of a virtualised list that pass the filter, in the sort's order.
class DynamicCollectionView final : public Object, public ICollectionView {
public:
    explicit DynamicCollectionView(Handle<ListDynamicBinding> owner) : _owner(std::move(owner)) {}

    const std::vector<Value>& ModifiedList() const { return _modifiedList; }
    int Count() const override { return static_cast<int>(_modifiedList.size()); }
    void Refresh() override;
    void Apply();

private:
    Handle<ListDynamicBinding> _owner;
    std::vector<Value> _modifiedList;
};

} // namespace Brindle::DataBinding
