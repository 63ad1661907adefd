#pragma once

namespace Platform {
class TypeRegistry;
}

namespace Duskmere {

/// The contact list, its cards and its popups.
void RegisterContactTypes(Platform::TypeRegistry& types);

} // namespace Duskmere
