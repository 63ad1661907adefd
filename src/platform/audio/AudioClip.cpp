#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <mutex>

namespace Platform {

namespace {

/// The library chooses its converters the first time it is asked for one, and a second thread that asks meanwhile
/// finds none: sounds read at once on several threads took turns failing.
std::mutex conversions;

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file) {
    throw AssetError(file.string() + " is no sound that can be played: " + SDL_GetError());
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Import(const std::filesystem::path& file) {
    const std::scoped_lock lock(conversions);
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount)) {
        ThrowUnreadable(file);
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(bytes, &SDL_FreeWAV);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, Channels,
                          SampleRate) < 0) {
        ThrowUnreadable(file);
    }
    // The conversion works in place, and says how much room it needs on the way.
    std::vector<std::int16_t> samples(std::size_t{byteCount} * conversion.len_mult / sizeof(std::int16_t) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(byteCount);
    std::copy_n(bytes, byteCount, conversion.buf);
    if (SDL_ConvertAudio(&conversion) != 0) {
        ThrowUnreadable(file);
    }
    samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(std::move(samples));
}

} // namespace Platform
