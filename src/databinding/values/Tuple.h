#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/Format.h"

#include <compare>
#include <functional>

namespace Brindle::DataBinding {

/// Two values that change together, as one property. Ordered by the first, then the second.
template <class T1, class T2>
struct Tuple {
    T1 Item1{};
    T2 Item2{};

    auto operator<=>(const Tuple&) const = default;
    std::string ToString() const { return Format("({0}, {1})", Item1, Item2); }
};

constexpr std::uint32_t CombineHashCodes(std::uint32_t first, std::uint32_t second) {
    return (first * 33) ^ second;
}

} // namespace Brindle::DataBinding

template <class T1, class T2>
struct std::hash<Brindle::DataBinding::Tuple<T1, T2>> {
    std::size_t operator()(const Brindle::DataBinding::Tuple<T1, T2>& tuple) const {
        return Brindle::DataBinding::CombineHashCodes(std::hash<T1>()(tuple.Item1), std::hash<T2>()(tuple.Item2));
    }
};
