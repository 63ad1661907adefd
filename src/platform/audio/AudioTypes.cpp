#include "platform/audio/AudioTypes.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void RegisterAudioTypes(TypeRegistry& types, AssetLibrary& assets) {
    types.Add<AudioSource>();
    assets.AddImporter(".wav", TypeOf<AudioClip>(), &AudioClip::Import);
    assets.AddStandIn(TypeOf<AudioClip>(), [] { return std::make_shared<AudioClip>(std::vector<std::int16_t>()); });
}

} // namespace Platform
