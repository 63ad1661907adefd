#pragma once

namespace Platform {
class TypeRegistry;
}

namespace Duskmere {

/// The wardrobe, the character sheet, and their popups, items and binders.
void RegisterCharacterScreenTypes(Platform::TypeRegistry& types);

} // namespace Duskmere
