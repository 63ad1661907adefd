#pragma once

#include "platform/core/Format.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <vector>

namespace Platform {

class Value;

/// Lets code that knows no item type read a collection that is an `Object`.
class IUntypedList {
public:
    virtual ~IUntypedList() = default;
    virtual std::size_t ItemCount() const = 0;
    virtual Value ItemAt(std::size_t index) const = 0;
};

/// Any value or object together with its type, or nothing. Make one with `Box`; to box and unbox, include
/// TypeBuilder.h. It keeps an object in memory, and reads as null once that is destroyed. Small values need no
/// allocation.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    static Value OfObject(std::shared_ptr<Object> object);
    static Value OfShared(const Type& type, std::shared_ptr<void> data);
    static Value OfSmall(const Type& type, const void* data, std::size_t size);
    static constexpr std::size_t SmallSize = 16;

    bool IsNull() const {
        return _storage == Storage::None || (_storage == Storage::Object && HeldObject()->IsExpired());
    }
    explicit operator bool() const { return !IsNull(); }

    /// The run-time type; null for a null value.
    const Type* GetType() const { return IsNull() ? nullptr : _type; }

    /// `T` is a value type, or an `optional`, `shared_ptr` or `Handle` of something. Null gives the default of `T`, and
    /// another type throws `InvalidCastError`: numbers, truth values and texts never turn into one another.
    template <class T>
    T As() const;

    /// The held value or object as a `T`, a base or an interface of its type; null when it is none.
    template <class T>
    T* TryGet() const;

    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }

    /// Null unless an object is held.
    std::shared_ptr<Object> AsObject() const;

    /// Where the `type` part of the held thing lies; null when it has none.
    void* AddressAs(const Type& type) const;
    void* RequireAddressAs(const Type& type) const;
    std::shared_ptr<void> ShareAs(const Type& type) const;

    /// Whether this is a `vector`, a map or an `IUntypedList`; `Items` throws `InvalidCastError` otherwise.
    bool IsCollection() const;
    std::vector<Value> Items() const;

    /// By the type's own `==` where it has one, else by identity.
    bool operator==(const Value& other) const;
    std::size_t Hash() const;

    /// Empty for null.
    std::string ToString() const;

    /// Unlike `ToString`, it keeps a number a number, so that "{0:N2}" applies.
    FormatArgument ToFormatArgument() const;

private:
    enum class Storage : unsigned char { None, Small, Shared, Object };

    Object* HeldObject() const { return static_cast<Object*>(_shared.get()); }
    void* Data() const { return _storage == Storage::Small ? const_cast<std::byte*>(_small) : _shared.get(); }

    const Type* _type = nullptr;
    std::shared_ptr<void> _shared;
    alignas(8) std::byte _small[SmallSize]{};
    Storage _storage = Storage::None;
};

} // namespace Platform

template <>
struct std::hash<Platform::Value> {
    std::size_t operator()(const Platform::Value& value) const { return value.Hash(); }
};
