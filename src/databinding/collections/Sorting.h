#pragma once

#include "databinding/Namespaces.h"

#include <functional>
#include <vector>

namespace Brindle::DataBinding {

/// The positions 0 to `count` - 1 in sorted order, with ties as they were. Unlike the standard sorts it is safe with
/// any comparison, even one that contradicts itself.
std::vector<std::size_t> SortedPositions(std::size_t count,
                                         const std::function<bool(std::size_t, std::size_t)>& isAfter);

/// `comparison` answers a negative number, zero or a positive number.
template <class T, class Comparison>
void SortByComparison(std::vector<T>& items, const Comparison& comparison) {
    const std::vector<T>& unsorted = items;
    static_assert(!std::same_as<decltype(comparison(unsorted[0], unsorted[0])), bool>, "A comparison is three-way");
    const auto isAfter = [&](std::size_t left, std::size_t right) {
        return comparison(unsorted[left], unsorted[right]) > 0;
    };
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t position : SortedPositions(items.size(), isAfter)) {
        sorted.push_back(std::move(items[position]));
    }
    items = std::move(sorted);
}

} // namespace Brindle::DataBinding
