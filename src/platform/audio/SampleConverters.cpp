#include "platform/audio/SampleConverters.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <SDL.h>

namespace Platform {

namespace {

/// A conversion that passes through every step, so that asking for it has the library pick all of its converters.
void PickConverters() {
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, AUDIO_U8, 1, AudioClip::SampleRate / 2, AUDIO_S16SYS, AudioClip::Channels,
                          AudioClip::SampleRate) < 0) {
        Log::Warning(std::string("Sounds may not convert: ") + SDL_GetError());
    }
}

} // namespace

std::unique_lock<std::mutex> HoldSampleConverters() {
    static std::mutex converters;
    static bool isPicked = false;
    std::unique_lock lock(converters);
    if (!std::exchange(isPicked, true)) {
        PickConverters();
    }
    return lock;
}

} // namespace Platform
