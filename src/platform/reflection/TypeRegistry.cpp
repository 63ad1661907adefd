/*
 * Keeps types by name in the order they were added, and picks from them by base type.
 */
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void TypeRegistry::Add(const Type& type) {
    const Type* known = Find(type.Name());
    // The check comes before Set, so a namesake never replaces the type already known.
    if (known && known != &type) {
        throw InvalidOperationError("Two types are named " + type.Name());
    }
    _types.Set(type.Name(), &type);
}

const Type* TypeRegistry::Find(const std::string& name) const {
    const auto* found = _types.Find(name);
    return found ? *found : nullptr;
}

std::vector<const Type*> TypeRegistry::SubclassesOf(const Type& base) const {
    std::vector<const Type*> types = All();
    std::erase_if(types, [&](const Type* type) { return *type == base || !type->Is(base); });
    return types;
}

} // namespace Platform
