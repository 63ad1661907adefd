#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

namespace Tolvane::Weyrholt::Client {

/// A map that an asset file fills. The loader reads any `OrderedMap`, in order, and a repeated key keeps the later
/// value.
template <class K, class V>
using EngineSerializedDictionary = OrderedMap<K, V>;

/// Such a map as an object of its own, so that an installer can bind it and views can have it injected.
template <class K, class V>
class SerializableDictionaryBase : public Object, public OrderedMap<K, V> {
public:
    explicit SerializableDictionaryBase(OrderedMap<K, V> entries = {}) : OrderedMap<K, V>(std::move(entries)) {}

    std::shared_ptr<SerializableDictionaryBase> Clone() const {
        return std::make_shared<SerializableDictionaryBase>(static_cast<const OrderedMap<K, V>&>(*this));
    }
};

} // namespace Tolvane::Weyrholt::Client
