#pragma once

namespace Platform {

class AssetLibrary;
class TypeRegistry;

/// Also gives an animator controller or a timeline that cannot be read a stand-in that moves nothing.
void RegisterAnimationTypes(TypeRegistry& types, AssetLibrary& assets);

} // namespace Platform
