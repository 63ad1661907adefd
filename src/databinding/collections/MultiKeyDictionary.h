#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/OrderedMap.h"

namespace Brindle::DataBinding {

/// A map with two keys. Inner maps are made on demand and stay when they become empty.
template <class Key1, class Key2, class Mapped>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Mapped>> {
public:
    bool ContainsKey(const Key1& key1, const Key2& key2) const { return TryGetValue(key1, key2) != nullptr; }

    /// Null when absent.
    const Mapped* TryGetValue(const Key1& key1, const Key2& key2) const {
        const auto* inner = this->Find(key1);
        return inner ? inner->Find(key2) : nullptr;
    }

    void Add(const Key1& key1, const Key2& key2, Mapped value) { (*this)[key1].Add(key2, std::move(value)); }

    bool Remove(const Key1& key1, const Key2& key2) {
        auto* inner = this->Find(key1);
        return inner && inner->Remove(key2);
    }
};

} // namespace Brindle::DataBinding
