#pragma once

#include "databinding/Namespaces.h"
#include "platform/reflection/Describe.h"
#include "platform/reflection/Value.h"

namespace Brindle::DataBinding {

/// One entry of an observable dictionary, as its changes carry it and as item views see it.
struct KeyValuePair {
    Platform::Value Key;
    Platform::Value Value;

    static void Describe(TypeBuilder<KeyValuePair>& type);

    bool operator==(const KeyValuePair&) const = default;
    std::string ToString() const;
};

} // namespace Brindle::DataBinding

template <>
struct std::hash<Brindle::DataBinding::KeyValuePair> {
    std::size_t operator()(const Brindle::DataBinding::KeyValuePair& pair) const { return pair.Key.Hash(); }
};
