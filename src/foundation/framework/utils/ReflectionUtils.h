#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/TypeRegistry.h"

namespace Tolvane::Weyrholt::Client {

/// Searches among the registered types, in the order of their registration.
namespace ReflectionUtils {

template <class T>
std::vector<const Type*> GetAllSubclasses(const TypeRegistry& types) {
    return types.SubclassesOf(TypeOf<T>());
}

/// Each class that carries a marker of that kind, with the marker.
template <class Marker>
std::vector<std::pair<const Type*, Marker>> GetClassesWithAttribute(const TypeRegistry& types) {
    std::vector<std::pair<const Type*, Marker>> marked;
    for (const Type* type : types.Marked<Marker>()) {
        marked.emplace_back(type, *type->FindMarker<Marker>());
    }
    return marked;
}

/// The marker on the object's class or on a base of it; null when there is none.
template <class Marker>
const Marker* GetAttributeFromInstance(const Object& instance) {
    return instance.GetType().FindMarker<Marker>(true);
}

/// Whether the class, or a described base of it, is made from the class template of that name.
inline bool IsSubclassOfRawGeneric(const std::string& generic, const Type& toCheck) {
    const Type* type = &toCheck;
    while (type && type->Name() != generic && !type->Name().starts_with(generic + '<')) {
        type = type->Base();
    }
    return type && *type != TypeOf<Object>();
}

} // namespace ReflectionUtils

} // namespace Tolvane::Weyrholt::Client
