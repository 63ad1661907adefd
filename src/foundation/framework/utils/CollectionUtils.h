#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/OrderedMap.h"

#include <algorithm>

namespace Tolvane::Weyrholt::Client {

namespace IEnumerableUtils {

/// A view of the items for which the predicate holds. Nothing is evaluated until it is walked.
template <class Range, class Predicate>
auto FindAll(Range&& items, Predicate predicate) {
    return std::views::filter(std::forward<Range>(items), std::move(predicate));
}

} // namespace IEnumerableUtils

namespace ListUtils {

bool ContainsAny(const auto& source, const auto& other) {
    return std::ranges::find_first_of(source, other) != std::ranges::end(source);
}

template <class T>
std::optional<T> First(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list.front());
}

template <class T>
std::optional<T> Last(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list.back());
}

} // namespace ListUtils

namespace HashSetUtils {

void AddRange(auto& set, const auto& items) {
    set.insert(std::ranges::begin(items), std::ranges::end(items));
}

} // namespace HashSetUtils

namespace DictionaryUtils {

/// False, and no change, when the key is taken.
template <class K, class V>
bool AddIfNeeded(OrderedMap<K, V>& dictionary, const std::type_identity_t<K>& key, std::type_identity_t<V> value) {
    if (dictionary.Contains(key)) {
        return false;
    }
    dictionary.Add(key, std::move(value));
    return true;
}

/// Each entry as "key:value", followed by the separator.
std::string PrintDictionaryContents(const auto& dictionary, char separator) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        text += Format("{0}:{1}{2}", key, value, std::string(1, separator));
    }
    return text;
}

} // namespace DictionaryUtils

} // namespace Tolvane::Weyrholt::Client
