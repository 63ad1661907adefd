#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Platform {

/// Sorts by a key, least first, and keeps equal items in their order. It stands in for `std::stable_sort`, which trips
/// a deprecation warning inside Debian's standard library.
template <class T, class KeyOf>
void StableSortBy(std::vector<T>& items, KeyOf keyOf) {
    std::vector<std::pair<std::remove_cvref_t<std::invoke_result_t<KeyOf, T&>>, std::size_t>> ranks;
    ranks.reserve(items.size());
    for (T& item : items) {
        ranks.emplace_back(std::invoke(keyOf, item), ranks.size());
    }
    if (std::is_sorted(ranks.begin(), ranks.end())) {
        return;
    }
    std::sort(ranks.begin(), ranks.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& rank : ranks) {
        sorted.push_back(std::move(items[rank.second]));
    }
    items = std::move(sorted);
}

} // namespace Platform
