/*
 * Builds the description of one collection change and hands out its items. Each constructor checks
 * the action and then stores the payload on the old or the new side, as one value or as a list.
 * NewItems and OldItems prefer the list, and fall back to the single value, which ObjectCollection
 * refuses when it is absent.
 */
#include "databinding/collections/CollectionChanges.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

using enum NotifyCollectionChangedAction;

void Describe(TypeBuilder<NotifyCollectionChangedAction>& type) {
    type.Values<Add, Remove, Replace, Move, Reset>();
}

void ThrowUnhandledAction(NotifyCollectionChangedAction action) {
    throw ArgumentError("Unhandled action " + NameOf(action));
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action)
    : Action(action) {
    if (action != Reset) {
        throw ArgumentError("Only support Reset");
    }
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action,
                                                                   Value changedItem)
    : Action(action) {
    if (action != Add && action != Remove) {
        ThrowUnhandledAction(action);
    }
    (action == Remove ? _oldItem : _newItem) = std::move(changedItem);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action,
                                                                   std::vector<Value> items)
    : Action(action) {
    // Replace is refused here because one list cannot carry both sides. A moved list goes to the
    // new side.
    if (action != Add && action != Move && action != Remove) {
        ThrowUnhandledAction(action);
    }
    (action == Remove ? _oldItems : _newItems) = std::move(items);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, Value newItem,
                                                                   Value oldItem)
    : Action(action), _oldItem(std::move(oldItem)), _newItem(std::move(newItem)) {
    if (action != Replace) {
        throw ArgumentError("Only support Replace action");
    }
}

ObjectCollection NotifyCollectionChangedEventArgs::NewItems() const {
    // A list that is present but empty yields an empty collection; only a missing list leads to
    // the single item and its null check.
    return _newItems ? ObjectCollection(*_newItems) : ObjectCollection(_newItem);
}

ObjectCollection NotifyCollectionChangedEventArgs::OldItems() const {
    // A destroyed object reads as null, but its removal must still be heard.
    if (!_oldItems && !_oldItem && (Action == Remove || Action == Replace)) {
        // Wrapping the null in a vector avoids the constructor that throws for an absent item. The
        // caller gets one item, which is null.
        return ObjectCollection(std::vector{_oldItem});
    }
    return _oldItems ? ObjectCollection(*_oldItems) : ObjectCollection(_oldItem);
}

} // namespace Brindle::DataBinding
