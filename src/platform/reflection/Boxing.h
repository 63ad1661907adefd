/*
 * Moves C++ values into and out of the type-erased `Value`. `Box` and `Value::As` both go through
 * `Holder<T>`, whose specialisations strip `optional`, `shared_ptr` and `Handle` down to the type
 * that reflection sees, so `DeclaredTypeOf<std::optional<int>>()` is the description of `int`.
 * Plain values are copied, while pointers and handles share ownership of what they point to.
 */
#pragma once

#include "platform/core/Handle.h"
#include "platform/reflection/Type.h"

#include <optional>

namespace Platform {

/// Defined in TypeBuilder.h.
template <class T>
const Type& TypeOf();

namespace Detail {

// `OfSmall` is handed only an address and a size, so the type must survive a copy of its bytes; a
// `std::string` never qualifies, whatever its size.
template <class T>
constexpr bool IsSmall = std::is_trivially_copyable_v<T> && sizeof(T) <= Value::SmallSize && alignof(T) <= 8;

/// How a C++ type holds the thing that reflection sees.
template <class T>
struct Holder {
    using Held = T;

    static Value Box(const T& value) {
        if constexpr (IsSmall<T>) {
            return Value::OfSmall(TypeOf<T>(), &value, sizeof(T));
        } else {
            return Value::OfShared(TypeOf<T>(), std::make_shared<T>(value));
        }
    }

    static T Unbox(const Value& value) {
        // Null becomes `T{}`, so writing null to an `int` member stores 0. A type without a
        // default constructor leaves null to `RequireAddressAs`.
        if constexpr (std::is_default_constructible_v<T>) {
            if (value.IsNull()) {
                return T{};
            }
        }
        return *static_cast<const T*>(value.RequireAddressAs(TypeOf<T>()));
    }
};

// Passes through unchanged, so a member that is itself a `Value` is not wrapped twice.
template <>
struct Holder<Value> {
    using Held = Value;
    static Value Box(const Value& value) { return value; }
    static Value Unbox(const Value& value) { return value; }
};

template <class T>
struct Holder<std::optional<T>> {
    using Held = Holder<T>::Held;
    static Value Box(const std::optional<T>& value) { return value ? Holder<T>::Box(*value) : Value(); }
    // Null is tested before the inner `Unbox`, which would turn it into a default: an empty
    // `optional<int>` must come back empty and not as 0.
    static std::optional<T> Unbox(const Value& value) {
        return value ? std::optional<T>(Holder<T>::Unbox(value)) : std::nullopt;
    }
};

template <class T>
struct Holder<std::shared_ptr<T>> {
    using Held = std::remove_const_t<T>;

    static Value Box(const std::shared_ptr<T>& pointer) {
        // Asked for before the branch, so that boxing an object also publishes its declared class,
        // which `Object::GetType` can then find.
        const Type& declared = TypeOf<Held>();
        if (Object* object = ObjectOf(pointer.get())) {
            // The aliasing constructor shares the original's ownership but points at the `Object`
            // part, whose address may differ from the pointer's own.
            return Value::OfObject(std::shared_ptr<Object>(pointer, object));
        }
        return Value::OfShared(declared, std::const_pointer_cast<Held>(pointer));
    }

    static std::shared_ptr<T> Unbox(const Value& value) {
        return std::static_pointer_cast<T>(value.ShareAs(TypeOf<Held>()));
    }
};

template <class T>
struct Holder<Handle<T>> {
    using Held = std::remove_const_t<T>;
    static Value Box(const Handle<T>& handle) { return Holder<std::shared_ptr<T>>::Box(handle.Lock()); }
    static Handle<T> Unbox(const Value& value) { return Holder<std::shared_ptr<T>>::Unbox(value); }
};

} // namespace Detail

/// The type that a member of C++ type `T` is declared with.
template <class T>
const Type& DeclaredTypeOf() {
    return TypeOf<typename Detail::Holder<T>::Held>();
}

/// Wraps a value, an `optional`, a `shared_ptr`, a `Handle` or a pointer to an object.
template <class T>
Value Box(const T& value) {
    // Comes before the pointer test because a `const char*` is a pointer too. The text is copied
    // into a `std::string`, so the value does not depend on the caller's buffer.
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Detail::Holder<std::string>::Box(std::string(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return Box(Share(value));
    } else {
        return Detail::Holder<T>::Box(value);
    }
}

template <class T>
T Value::As() const {
    return Detail::Holder<T>::Unbox(*this);
}

template <class T>
T* Value::TryGet() const {
    return static_cast<T*>(AddressAs(TypeOf<std::remove_const_t<T>>()));
}

} // namespace Platform
