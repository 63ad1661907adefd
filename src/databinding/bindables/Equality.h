#pragma once

#include "databinding/Namespaces.h"

#include <cmath>
#include <concepts>

namespace Brindle::DataBinding {

/// The standard containers claim `==` even where their items have none.
template <class T>
constexpr bool HasEquality() {
    if constexpr (requires { requires !std::same_as<typename T::value_type, T>; }) {
        return std::equality_comparable<T> && HasEquality<typename T::value_type>();
    } else {
        return std::equality_comparable<T>;
    }
}

/// What counts as "no change". Not-a-number equals itself; values of a type without `==` always differ.
template <class T>
bool AreEqual(const T& left, const T& right) {
    if constexpr (std::floating_point<T>) {
        return left == right || (std::isnan(left) && std::isnan(right));
    } else if constexpr (HasEquality<T>()) {
        return left == right;
    } else {
        return false;
    }
}

} // namespace Brindle::DataBinding
