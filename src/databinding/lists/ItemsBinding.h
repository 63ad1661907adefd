#pragma once

#include "databinding/collections/CollectionChanges.h"
#include "databinding/contexts/IDataContext.h"
#include "databinding/lists/ICollectionView.h"
#include "databinding/lists/IViewFactory.h"
#include "platform/core/OrderedMap.h"

namespace Brindle::DataBinding {

/// What the bindings of collections share: they follow the collection at a path and its replacement, and hold a view
/// for each distinct item that they show. Faults are logged.
class ItemsBinding : public Object, public IBinding {
public:
    bool IsBound() const override { return _isBound; }
    const Value& Source() const override { return _source; }
    void Bind(const Value& source) override;
    void Unbind() override;
    void HandleSourcePropertyChanged(const Object& sender, std::string_view propertyName) override;
    void Check(const BindingChecker& checker) const override;

    const Value& ItemsSource() const { return _itemsSource; }
    const OrderedMap<Value, Handle<Node>>& BindingDictionary() const { return _bindingDictionary; }

    /// That of the item's view; empty when it has none.
    Handle<IDataContext> GetDataContext(const Value& item) const;

    virtual Handle<ICollectionView> CreateCollectionView() = 0;
    void UpdateView();

    std::string ToString() const override { return _sourcePath; }

protected:
    ItemsBinding(std::string sourcePath, Handle<IViewFactory> factory);

    virtual bool Accepts(const Value& collection) const = 0;
    /// What `Accepts` asks for, as messages name it.
    virtual std::string_view RequiredKind() const = 0;

    /// Brings the views in line with the whole collection.
    virtual void ResetItems() = 0;
    virtual void OnCollectionChanged(const NotifyCollectionChangedEventArgs& change) = 0;
    virtual void OnUnbound() {}

    void AddView(const Value& item);
    void RemoveView(const Value& item);
    void ClearViews();

private:
    void ChangeItemsSource(Value itemsSource);
    void LogError(const std::string& message) const;

    Value _source;
    std::string _sourcePath;
    std::string _sourcePropertyName;
    Value _itemsSource;
    Handle<IViewFactory> _factory;
    OrderedMap<Value, Handle<Node>> _bindingDictionary;
    Subscription _sourceChanges;
    Subscription _collectionChanges;
    bool _isBound = false;
};

} // namespace Brindle::DataBinding
