#pragma once

namespace Platform {
class TypeRegistry;
}

namespace Duskmere {

/// Registers every class above the platform that an asset file may name.
void RegisterGameTypes(Platform::TypeRegistry& types);

} // namespace Duskmere
