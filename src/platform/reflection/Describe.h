#pragma once

namespace Platform {

/// What a class's `static void Describe(TypeBuilder<Class>& type)` fills. Headers need no more than this declaration.
template <class T>
class TypeBuilder;

class TypeRegistry;

} // namespace Platform
