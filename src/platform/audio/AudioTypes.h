#pragma once

namespace Platform {

class AssetLibrary;
class TypeRegistry;

/// Also teaches `assets` to import sounds.
void RegisterAudioTypes(TypeRegistry& types, AssetLibrary& assets);

} // namespace Platform
