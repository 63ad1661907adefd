#pragma once

namespace Platform {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Platform
