/*
 * Chooses, by compile-time tests on a type, which type-erased functions go into its
 * TypeOperations. OperationsOf sends objects and interfaces to AddReferenceOperations, and other
 * types except Value to AddContentOperations, whose overloads for maps and lists win over the
 * plain one. An operation that a type can't support is not assigned, and Value tests Items,
 * Equals, Hash and Print before it calls them. The content functions get a bare address, which
 * must be that of a T.
 */
#pragma once

#include "platform/core/Text.h"
#include "platform/reflection/Boxing.h"

#include <ranges>

/// Works out a type's `TypeOperations` from its shape.
namespace Platform::Detail {

// The size test also lets in a class whose methods all have bodies but which holds nothing beyond
// its virtual table pointer.
template <class T>
concept Interface = std::is_polymorphic_v<T> && (std::is_abstract_v<T> || sizeof(T) == sizeof(void*));

template <class T>
concept Map = std::ranges::range<T> && requires { typename T::mapped_type; };

// A string has push_back too, but is compared, printed and parsed as one value, so it goes to the
// plain overload.
template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string> &&
               requires(T& list, T::value_type item) { list.push_back(item); };

template <class T>
concept PlainNumber = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                      std::same_as<T, float> || std::same_as<T, double>;

template <class Range>
std::vector<Value> BoxAll(const Range& range) {
    std::vector<Value> items;
    for (const auto& item : range) {
        items.push_back(Box(item));
    }
    return items;
}

template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

template <class T>
void AddReferenceOperations(TypeOperations& operations) {
    operations.IsReference = true;
    operations.CheckedCast = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    // KnownCast is for an object whose run-time type is exactly T. The static cast needs T to
    // derive from Object, so a bare interface keeps the dynamic one.
    operations.KnownCast = operations.CheckedCast;
    if constexpr (std::derived_from<T, Object>) {
        operations.KnownCast = [](Object* object) -> void* { return static_cast<T*>(object); };
        if constexpr (std::is_default_constructible_v<T>) {
            operations.Create = [] { return Value::OfObject(std::make_shared<T>()); };
        }
    }
}

template <Map T>
void AddContentOperations(TypeOperations& operations) {
    operations.KeyType = &DeclaredTypeOf<typename T::key_type>;
    operations.ItemType = &DeclaredTypeOf<typename T::mapped_type>;
    operations.Keys = [](const void* map) { return BoxAll(std::views::keys(At<T>(map))); };
    operations.Items = [](const void* map) { return BoxAll(std::views::values(At<T>(map))); };
    operations.Add = [](void* map, const Value& key, const Value& item) {
        (*static_cast<T*>(map))[key.As<typename T::key_type>()] = item.As<typename T::mapped_type>();
    };
}

template <List T>
void AddContentOperations(TypeOperations& operations) {
    operations.ItemType = &DeclaredTypeOf<typename T::value_type>;
    operations.Items = [](const void* list) { return BoxAll(At<T>(list)); };
    operations.Add = [](void* list, const Value&, const Value& item) {
        static_cast<T*>(list)->push_back(item.As<typename T::value_type>());
    };
}

template <class T>
void AddContentOperations(TypeOperations& operations) {
    if constexpr (std::equality_comparable<T>) {
        operations.Equals = [](const void* left, const void* right) -> bool { return At<T>(left) == At<T>(right); };
    }
    if constexpr (requires(const T& value) { std::hash<T>{}(value); }) {
        operations.Hash = [](const void* value) -> std::size_t { return std::hash<T>{}(At<T>(value)); };
    }
    if constexpr (std::is_enum_v<T>) {
        // Value::ToFormatArgument looks for an enumerator's name before it comes here; this gives
        // the number.
        operations.Print = [](const void* value) { return FormatArgument(static_cast<std::int64_t>(At<T>(value))); };
    } else if constexpr (std::constructible_from<FormatArgument, const T&>) {
        operations.Print = [](const void* value) { return FormatArgument(At<T>(value)); };
    }
    // The first way that fits is taken: a plain number, the type's own Parse, then construction
    // from text. Aggregates are barred from the last, since C++20 lets parentheses fill them: a
    // struct of a string and an int would otherwise take the text as its first member and pass for
    // parsable.
    if constexpr (PlainNumber<T>) {
        operations.Parse = [](std::string_view text) { return Box(Parse<T>(text)); };
    } else if constexpr (requires(std::string_view text) { T::Parse(text); }) {
        operations.Parse = [](std::string_view text) { return Box(T(T::Parse(text))); };
    } else if constexpr (!std::is_aggregate_v<T> && std::constructible_from<T, std::string>) {
        operations.Parse = [](std::string_view text) { return Box(T(std::string(text))); };
    }
}

template <class T>
TypeOperations OperationsOf() {
    TypeOperations operations{.Info = &typeid(T), .Key = &KeyOf<T>};
    if constexpr (std::derived_from<T, Object> || Interface<T>) {
        AddReferenceOperations<T>(operations);
    } else if constexpr (!std::same_as<T, Value>) {
        operations.IsEnum = std::is_enum_v<T>;
        operations.HasZero = IsSmall<T>;
        // A type that can't be copied gets neither Copy nor Create.
        if constexpr (std::is_copy_constructible_v<T>) {
            operations.Copy = [](const void* value) { return Holder<T>::Box(At<T>(value)); };
            if constexpr (std::is_default_constructible_v<T>) {
                operations.Create = [] { return Holder<T>::Box(T{}); };
            }
        }
        AddContentOperations<T>(operations);
    }
    return operations;
}

} // namespace Platform::Detail
