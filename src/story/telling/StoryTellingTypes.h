/*
 * Declares the call that registers the storytelling types.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace Duskmere {

void RegisterStoryTellingTypes(TypeRegistry& types);

} // namespace Duskmere
