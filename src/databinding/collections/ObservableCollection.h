#pragma once

#include "databinding/bindables/INotifyPropertyChanged.h"
#include "databinding/collections/CollectionChanges.h"
#include "databinding/collections/SnapshotEvent.h"
#include "platform/reflection/Type.h"

namespace Brindle::DataBinding {

/// Marks a collection's type with the declared type of its items, which lets item templates be checked.
struct ItemTypeMarker {
    TypeGetter ItemType;
};

/// What the observable list and dictionary share: each change is announced, and then the property "Count".
class ObservableCollection : public Object,
                             public IUntypedList,
                             public INotifyCollectionChanged,
                             public INotifyPropertyChanged {
public:
    static constexpr std::string_view CountString = "Count";

    ObservableCollection();
    ~ObservableCollection() override;

    static void Describe(TypeBuilder<ObservableCollection>& type);

    /// While false, only "Count" is announced.
    bool IsNotifying = true;

    int Count() const { return static_cast<int>(ItemCount()); }
    bool IsEmpty() const { return ItemCount() == 0; }

    Subscription SubscribeCollectionChanged(const Object& listener, CollectionChangedHandler handler) override;
    Subscription SubscribePropertyChanged(const Object& listener, PropertyChangedHandler handler) override;

    void NotifyCollectionChanged(const NotifyCollectionChangedEventArgs& change);

protected:
    /// Throws `ArgumentOutOfRangeError` unless that run of items exists.
    void RequireRange(int index, int count) const;

private:
    SnapshotEvent<CollectionChangedHandler> _collectionChanged;
    SnapshotEvent<PropertyChangedHandler> _propertyChanged;
};

} // namespace Brindle::DataBinding
