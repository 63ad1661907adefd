/*
 * Keeps the two subscriber lists of a collection and raises them in a fixed order, the change
 * first and the count after it. Derived collections alter their contents before they call
 * NotifyCollectionChanged, so that handlers see the new state.
 */
#include "databinding/collections/ObservableCollection.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

ObservableCollection::ObservableCollection() = default;
ObservableCollection::~ObservableCollection() = default;

void ObservableCollection::Describe(TypeBuilder<ObservableCollection>& type) {
    type.Base<Object>();
    type.Implements<IUntypedList, INotifyCollectionChanged, INotifyPropertyChanged>();
    type.Properties<&ObservableCollection::Count>();
}

Subscription ObservableCollection::SubscribeCollectionChanged(const Object& listener,
                                                              CollectionChangedHandler handler) {
    return _collectionChanged.Subscribe(listener, std::move(handler));
}

Subscription ObservableCollection::SubscribePropertyChanged(const Object& listener, PropertyChangedHandler handler) {
    return _propertyChanged.Subscribe(listener, std::move(handler));
}

void ObservableCollection::NotifyCollectionChanged(const NotifyCollectionChangedEventArgs& change) {
    // A handler may drop the last outside reference, and the second event is still needed after
    // the first.
    const auto self = Share(this);
    if (IsNotifying) {
        _collectionChanged.Raise(*this, change);
    }
    _propertyChanged.Raise(*this, CountString);
}

void ObservableCollection::RequireRange(int index, int count) const {
    // Subtracting avoids the overflow that index + count could cause. For 2 of 5 items, the
    // highest index allowed is 3.
    if (index < 0 || count < 0 || index > Count() - count) {
        throw ArgumentOutOfRangeError(
            Format("No {0} item(s) at index {1} of a collection of {2}", count, index, Count()));
    }
}

} // namespace Brindle::DataBinding
