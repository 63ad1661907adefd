#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

/// The types that data may name. Each folder lists its own in a `Register...Types` function.
class TypeRegistry final : public Object {
public:
    /// Adding a type again does nothing; a second type of the same name throws.
    void Add(const Type& type);

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    /// Null when there is none.
    const Type* Find(const std::string& name) const;

    /// Each list is in the order of registration.
    std::vector<const Type*> All() const { return _types.Values(); }
    std::vector<const Type*> SubclassesOf(const Type& base) const;

    template <class Marker>
    std::vector<const Type*> Marked() const {
        std::vector<const Type*> types = All();
        std::erase_if(types, [](const Type* type) { return !type->FindMarker<Marker>(); });
        return types;
    }

private:
    OrderedMap<std::string, const Type*> _types;
};

} // namespace Platform
