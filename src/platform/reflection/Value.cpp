/*
 * Holds a value in its own bytes, behind a shared pointer, or as an Object, whose life can end
 * while the Value still points at it. The factories fix the storage and record the type; a null
 * pointer leaves an empty Value. Casting, sharing and comparing by == go through AddressAs, which
 * finds the part of the held thing that has a given type. Listing, hashing and printing use the
 * type's operations, with a fallback here where one is not set.
 */
#include "platform/reflection/Value.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

#include <cstring>

namespace Platform {

Value Value::OfObject(std::shared_ptr<Object> object) {
    Value value;
    if (object) {
        value._type = &object->GetType();
        value._shared = std::move(object);
        value._storage = Storage::Object;
    }
    return value;
}

Value Value::OfShared(const Type& type, std::shared_ptr<void> data) {
    Value value;
    if (data) {
        value._type = &type;
        value._shared = std::move(data);
        value._storage = Storage::Shared;
    }
    return value;
}

// The size must not exceed SmallSize, and the type must survive a copy of its bytes alone: no
// constructor or destructor runs.
Value Value::OfSmall(const Type& type, const void* data, std::size_t size) {
    Value value;
    value._type = &type;
    value._storage = Storage::Small;
    // The commonest size is spelt out, since a copy of known size is a single move.
    size == sizeof(int) ? std::memcpy(value._small, data, sizeof(int)) : std::memcpy(value._small, data, size);
    return value;
}

std::shared_ptr<Object> Value::AsObject() const {
    return _storage == Storage::Object && !IsNull() ? std::static_pointer_cast<Object>(_shared) : nullptr;
}

void* Value::AddressAs(const Type& type) const {
    if (IsNull()) {
        return nullptr;
    }
    if (_storage != Storage::Object) {
        return *_type == type ? Data() : _type->Upcast(Data(), type);
    }
    // _type is an object's run-time type, so when it matches exactly, the cast needs no check.
    const auto cast = *_type == type ? type.Operations().KnownCast : type.Operations().CheckedCast;
    return cast ? cast(HeldObject()) : nullptr;
}

void* Value::RequireAddressAs(const Type& type) const {
    if (void* address = AddressAs(type)) {
        return address;
    }
    if (IsNull()) {
        throw NullReferenceError(Format("A {0} was expected, but there is none", type));
    }
    throw InvalidCastError(Format("Unable to cast {0} to {1}", *_type, type));
}

std::shared_ptr<void> Value::ShareAs(const Type& type) const {
    if (IsNull()) {
        return nullptr;
    }
    if (_storage == Storage::Small) {
        // The bytes lie inside this Value, which may die before the pointer does, so a copy goes
        // on the heap and the result keeps that alive. Writes through it don't reach this Value.
        const auto copy = std::make_shared<Value>(*this);
        return {copy, copy->RequireAddressAs(type)};
    }
    return {_shared, RequireAddressAs(type)};
}

bool Value::IsCollection() const {
    return !IsNull() && (_type->Operations().Items || Is<IUntypedList>());
}

std::vector<Value> Value::Items() const {
    if (!IsNull() && _type->Operations().Items) {
        return _type->Operations().Items(Data());
    }
    const auto& list = *static_cast<const IUntypedList*>(RequireAddressAs(TypeOf<IUntypedList>()));
    std::vector<Value> items;
    for (std::size_t index = 0; index < list.ItemCount(); ++index) {
        items.push_back(list.ItemAt(index));
    }
    return items;
}

bool Value::operator==(const Value& other) const {
    // Two objects are compared ahead of the null test, so different ones stay unequal even when
    // both are destroyed.
    if (_storage == Storage::Object && other._storage == Storage::Object) {
        return _shared == other._shared;
    }
    if (IsNull() || other.IsNull()) {
        return IsNull() == other.IsNull();
    }
    // The nearest type with an == that the other value also has decides.
    for (const Type* type = _type; type; type = type->Base()) {
        const void* theirs = type->Operations().Equals ? other.AddressAs(*type) : nullptr;
        if (theirs) {
            return type->Operations().Equals(AddressAs(*type), theirs);
        }
    }
    if (_type != other._type) {
        return false;
    }
    if (_type->IsList()) {
        return Items() == other.Items();
    }
    // Unused bytes are zero from the start, so a four-byte value compares its own four and then
    // twelve equal zeros.
    return _storage == Storage::Small ? std::memcmp(_small, other._small, SmallSize) == 0 : _shared == other._shared;
}

std::size_t Value::Hash() const {
    if (_storage == Storage::Object) {
        return std::hash<void*>{}(_shared.get());
    }
    for (const Type* type = _type; type; type = type->Base()) {
        if (type->Operations().Hash) {
            return type->Operations().Hash(AddressAs(*type));
        }
    }
    return 0;
}

std::string Value::ToString() const {
    return ToFormatArgument().Print();
}

FormatArgument Value::ToFormatArgument() const {
    if (IsNull()) {
        return {};
    }
    if (_storage == Storage::Object) {
        return HeldObject()->ToString();
    }
    // An enum value that matches no name falls through to Print, which gives its number.
    for (const auto& [name, enumerator] : _type->EnumValues()) {
        if (enumerator == *this) {
            return name;
        }
    }
    return _type->Operations().Print ? _type->Operations().Print(Data()) : _type->Name();
}

} // namespace Platform
