#include "platform/audio/AudioClip.h"

#include <SDL.h>

namespace Platform {

namespace {

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file) {
    throw AssetError(file.string() + " is no sound that can be played: " + SDL_GetError());
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Import(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount)) {
        ThrowUnreadable(file);
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(bytes, &SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, Channels, SampleRate),
        &SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(byteCount)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        ThrowUnreadable(file);
    }
    const int convertedBytes = SDL_AudioStreamAvailable(converter.get());
    std::vector<std::int16_t> samples(convertedBytes / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), convertedBytes);
    return std::make_shared<AudioClip>(std::move(samples));
}

} // namespace Platform
