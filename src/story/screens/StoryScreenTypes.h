/*
 * Declares the single entry point that registers the story screens' types.
 */
#pragma once

#include "ui/Namespaces.h"

namespace Platform {
class TypeRegistry;
}

namespace Duskmere {

void RegisterStoryScreenTypes(TypeRegistry& types);

} // namespace Duskmere
