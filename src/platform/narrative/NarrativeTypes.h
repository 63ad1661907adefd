/*
 * Declares the one call that registers the narrative types with a `TypeRegistry`.
 */
#pragma once

namespace Platform {

class TypeRegistry;

void RegisterNarrativeTypes(TypeRegistry& types);

} // namespace Platform
