#pragma once

#include "foundation/Namespaces.h"
#include "platform/json/JsonConvert.h"

#include <algorithm>

namespace Duskmere {

/// A small set that is saved as an array, in the order in which its items came.
template <class T>
class OrderedSet {
public:
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    /// False, and no change, when the item is there already.
    bool Add(T item) {
        if (Contains(item)) {
            return false;
        }
        _items.push_back(std::move(item));
        return true;
    }

    Json ToJson() const { return Platform::ToJson(_items); }

    static OrderedSet FromJson(const Json& json) {
        OrderedSet set;
        for (T& item : Platform::FromJson<std::vector<T>>(json)) {
            set.Add(std::move(item));
        }
        return set;
    }

private:
    std::vector<T> _items;
};

} // namespace Duskmere
