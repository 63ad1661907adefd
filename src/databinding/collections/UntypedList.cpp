/*
 * Edits by boxed value rest on the few operations that the typed list supplies: insertion and
 * replacement share one compatibility test before Store, and lookups compare boxed items one by
 * one.
 */
#include "databinding/collections/UntypedList.h"

#include "platform/core/Errors.h"

namespace Brindle::DataBinding {

int UntypedList::AddValue(const Value& value) {
    // Taken before the insertion, because handlers that are told of it may change the count.
    const int index = Count();
    InsertValue(index, value);
    return index;
}

void UntypedList::InsertValue(int index, const Value& value) {
    StoreCompatible(index, value, Placement::Before);
}

void UntypedList::SetValue(int index, const Value& value) {
    StoreCompatible(index, value, Placement::InPlace);
}

void UntypedList::RemoveValue(const Value& value) {
    if (const int index = IndexOfValue(value); index >= 0) {
        RemoveAt(index);
    }
}

int UntypedList::IndexOfValue(const Value& value) const {
    for (int index = 0; index < Count(); ++index) {
        if (ItemAt(index) == value) {
            return index;
        }
    }
    return -1;
}

void UntypedList::StoreCompatible(int index, const Value& value, Placement placement) {
    // Tested ahead of Store, so a refused value leaves the list unchanged and announces nothing.
    if (!IsCompatible(value)) {
        throw ArgumentError(Format("The value '{0}' does not fit a {1}", value, GetType()));
    }
    Store(index, value, placement);
}

} // namespace Brindle::DataBinding
