#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Value.h"

#include <span>

namespace Brindle::DataBinding {

/// The items that a change carries: one, which needs no allocation, or a sequence.
class ObjectCollection {
public:
    ObjectCollection() = default;
    explicit ObjectCollection(std::vector<Value> items) : _items(std::move(items)) {}

    /// Throws `ArgumentNullError` for an absent item.
    explicit ObjectCollection(Value item);

    const Value* begin() const { return _isSingle ? &_item : _items.data(); }
    const Value* end() const { return begin() + size(); }
    std::size_t size() const { return _isSingle ? 1 : _items.size(); }

private:
    std::vector<Value> _items;
    Value _item;
    bool _isSingle = false;
};

} // namespace Brindle::DataBinding
