#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/json/Json.h"

#include <chrono>
#include <vector>

namespace Platform {

/// The JSON form of `T`, everywhere in the program. By default it is what the type's own `ToJson()` and static
/// `FromJson(json)` say; a specialisation plugs in a converter for any other type.
template <class T>
struct JsonConverter {
    static Json WriteJson(const T& value) { return value.ToJson(); }
    static T ReadJson(const Json& json) { return T::FromJson(json); }
};

/// The form of `T` as the name of an object's member.
template <class T>
struct JsonKeyConverter {
    static std::string ConvertTo(const T& key) { return TextOf(JsonConverter<T>::WriteJson(key)); }
    static T ConvertFrom(const std::string& name) { return JsonConverter<T>::ReadJson(Json(name)); }
};

template <class T>
Json ToJson(const T& value) {
    return JsonConverter<T>::WriteJson(value);
}

/// Throws a `FormatError` when the value does not have the form of a `T`.
template <class T>
T FromJson(const Json& json) {
    return JsonConverter<T>::ReadJson(json);
}

/// The member read as a `T`, or the fallback where it is missing or null.
template <class T>
T MemberOr(const Json& object, std::string_view name, T fallback = T()) {
    const Json* member = FindMember(AsObject(object), name);
    return member && !member->is_null() ? FromJson<T>(*member) : std::move(fallback);
}

/// An array of the values, each in its own form.
template <class... T>
Json ToJsonArray(const T&... values) {
    return Json(Json::array_t{ToJson(values)...});
}

template <>
struct JsonConverter<Json> {
    static Json WriteJson(const Json& value) { return value; }
    static Json ReadJson(const Json& json) { return json; }
};

/// Spreadsheets are loose with kinds, so these read one another where that has a meaning: "3" and 3.0 as 3, 3 as "3",
/// "true" and 1 as true. A fraction is rounded to the nearest whole number, a tie to the even one.
template <class T>
concept JsonScalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                     std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

template <JsonScalar T>
struct JsonConverter<T> {
    static Json WriteJson(const T& value);
    static T ReadJson(const Json& json);
};

/// An enumeration is its number.
template <class T>
    requires std::is_enum_v<T>
struct JsonConverter<T> {
    static Json WriteJson(T value) { return static_cast<int>(value); }
    static T ReadJson(const Json& json) { return static_cast<T>(FromJson<int>(json)); }
};

/// Absent is null.
template <class T>
struct JsonConverter<std::optional<T>> {
    static Json WriteJson(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static std::optional<T> ReadJson(const Json& json) {
        return json.is_null() ? std::nullopt : std::make_optional(FromJson<T>(json));
    }
};

template <class T>
struct JsonConverter<std::vector<T>> {
    static Json WriteJson(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) {
            array.push_back(ToJson(value));
        }
        return array;
    }
    static std::vector<T> ReadJson(const Json& json) {
        std::vector<T> values;
        for (const Json& element : AsArray(json)) {
            values.push_back(FromJson<T>(element));
        }
        return values;
    }
};

/// A pair is an object with the members "Key" and "Value".
template <class K, class V>
struct JsonConverter<std::pair<K, V>> {
    static Json WriteJson(const std::pair<K, V>& pair) {
        return {{"Key", ToJson(pair.first)}, {"Value", ToJson(pair.second)}};
    }
    static std::pair<K, V> ReadJson(const Json& json) {
        return {FromJson<K>(MemberOf(json, "Key")), FromJson<V>(MemberOf(json, "Value"))};
    }
};

/// A map is an object, in the map's order.
template <class K, class V>
struct JsonConverter<OrderedMap<K, V>> {
    static Json WriteJson(const OrderedMap<K, V>& map) {
        Json object = Json::object();
        for (const auto& [key, value] : map) {
            object[JsonKeyConverter<K>::ConvertTo(key)] = ToJson(value);
        }
        return object;
    }
    static OrderedMap<K, V> ReadJson(const Json& json) {
        OrderedMap<K, V> map;
        for (const auto& member : AsObject(json).items()) {
            map.Set(JsonKeyConverter<K>::ConvertFrom(member.key()), FromJson<V>(member.value()));
        }
        return map;
    }
};

/// ISO 8601 in UTC, as in "2024-05-01T18:30:00.25Z". Reading also takes an offset, or no zone for UTC.
std::string WriteIsoTime(std::chrono::sys_time<std::chrono::microseconds> time);
std::chrono::sys_time<std::chrono::microseconds> ParseIsoTime(std::string_view text);

template <class Duration>
struct JsonConverter<std::chrono::sys_time<Duration>> {
    static Json WriteJson(std::chrono::sys_time<Duration> time) {
        return WriteIsoTime(std::chrono::floor<std::chrono::microseconds>(time));
    }
    static std::chrono::sys_time<Duration> ReadJson(const Json& json) {
        return std::chrono::floor<Duration>(ParseIsoTime(FromJson<std::string>(json)));
    }
};

} // namespace Platform
