#pragma once

#include "foundation/game/ids/StoryIds.h"

namespace Duskmere {

/// Saves a map as one JSON string whose text is the array of its "Key" and "Value" pairs. This serves maps whose keys
/// would lose something as bare names. A key that occurs twice is an error.
template <class K, class V>
struct DictionaryConverter {
    using Pairs = std::vector<std::pair<K, V>>;

    static Json WriteJson(const OrderedMap<K, V>& map) {
        return Platform::WriteJson(ToJson(Pairs(map.begin(), map.end())));
    }

    static OrderedMap<K, V> ReadJson(const Json& json) {
        OrderedMap<K, V> map;
        for (auto& [key, value] : FromJson<Pairs>(ParseJson(FromJson<std::string>(json)))) {
            map.Add(key, std::move(value));
        }
        return map;
    }
};

namespace JsonUtils {

/// Reads a feature's saved state, or a part of it, or gives a default `T` when nothing was saved: `data` is null, or an
/// empty array or object. A text, number or truth value where a container belongs is damage and throws, since reading
/// it as nothing would save defaults over the player's progress.
template <class T>
T DeserializeObject(const Json& data) {
    return data.is_null() || (data.is_structured() && data.empty()) ? T() : FromJson<T>(data);
}

} // namespace JsonUtils

} // namespace Duskmere

template <>
struct Platform::JsonConverter<Platform::OrderedMap<Duskmere::SimActionId, bool>>
    : Duskmere::DictionaryConverter<Duskmere::SimActionId, bool> {};
