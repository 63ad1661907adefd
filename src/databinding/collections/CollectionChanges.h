#pragma once

#include "databinding/collections/ObjectCollection.h"
#include "platform/core/Subscription.h"
#include "platform/reflection/Describe.h"

#include <optional>

namespace Brindle::DataBinding {

enum class NotifyCollectionChangedAction { Add, Remove, Replace, Move, Reset };
void Describe(TypeBuilder<NotifyCollectionChangedAction>& type);

/// One change of a collection. It names items, never positions. Each constructor refuses the actions it does not serve.
class NotifyCollectionChangedEventArgs {
public:
    explicit NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, Value changedItem);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, std::vector<Value> items);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, Value newItem, Value oldItem);

    NotifyCollectionChangedAction Action;

    /// What was added or put in place; for `Move`, the whole collection in its new order. Both throw
    /// `ArgumentNullError` when the action carries nothing in that direction.
    ObjectCollection NewItems() const;
    ObjectCollection OldItems() const;

private:
    Value _oldItem;
    Value _newItem;
    std::optional<std::vector<Value>> _newItems;
    std::optional<std::vector<Value>> _oldItems;
};

[[noreturn]] void ThrowUnhandledAction(NotifyCollectionChangedAction action);

using CollectionChangedHandler = std::function<void(Object& sender, const NotifyCollectionChangedEventArgs& change)>;

/// A collection that announces its changes.
class INotifyCollectionChanged {
public:
    virtual ~INotifyCollectionChanged() = default;

    /// Calls `handler` for as long as the token is held and `listener` lives.
    virtual Subscription SubscribeCollectionChanged(const Object& listener, CollectionChangedHandler handler) = 0;
};

} // namespace Brindle::DataBinding
