#pragma once

#include "databinding/lists/ItemsBinding.h"

namespace Brindle::DataBinding {

class CollectionView;

/// Keeps one view for every distinct item of a collection. A new item's view comes last until the order is reset.
class CollectionBinding final : public ItemsBinding {
public:
    CollectionBinding(std::string sourcePath, Handle<IViewFactory> factory)
        : ItemsBinding(std::move(sourcePath), std::move(factory)) {}

    Handle<ICollectionView> CreateCollectionView() override;
    void UpdateCollectionView();
    void ResetItems() override;

    /// The items that show.
    int ItemCount() const;

private:
    bool Accepts(const Value& collection) const override { return collection.IsCollection(); }
    std::string_view RequiredKind() const override { return "IEnumerable"; }
    void OnCollectionChanged(const NotifyCollectionChangedEventArgs& change) override;
    void OnUnbound() override;

    void AddItems(const ObjectCollection& items);
    void RemoveItems(const ObjectCollection& items);
    void ClearItems();
    void ResetViewOrder(const ObjectCollection& items) const;

    std::shared_ptr<CollectionView> _collectionView;
    /// How often each item occurs.
    std::unordered_map<Value, int> _referenceCounts;
};

/// Hides the views of the items that the filter refuses, and puts the views in the sort's order.
class CollectionView final : public Object, public ICollectionView {
public:
    explicit CollectionView(Handle<CollectionBinding> owner) : _owner(std::move(owner)) {}

    int Count() const override { return _count; }
    void Refresh() override;
    void Apply();

private:
    Handle<CollectionBinding> _owner;
    int _count = 0;
};

} // namespace Brindle::DataBinding
