#pragma once

namespace Platform {

class AssetLibrary;
class TypeRegistry;

/// Also teaches `assets` to import sounds, and to give silence for one that cannot be read.
void RegisterAudioTypes(TypeRegistry& types, AssetLibrary& assets);

} // namespace Platform
