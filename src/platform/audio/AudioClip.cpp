/*
 * Decodes a WAV file through SDL and converts it to 16-bit stereo at 44100 Hz, holding the
 * converter lock for the whole import. An SDL step that fails is thrown as a `FormatError` with
 * SDL's own message.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SampleConverters.h"

#include <SDL.h>

namespace Platform {

namespace {

[[noreturn]] void ThrowUnreadable() {
    throw FormatError(std::string("No sound that can be played: ") + SDL_GetError());
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Import(const std::filesystem::path& file) {
    const auto converters = HoldSampleConverters();
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount)) {
        ThrowUnreadable();
    }
    // Owns SDL's buffer from here on, so the throws below free it too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(bytes, &SDL_FreeWAV);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, Channels,
                          SampleRate) < 0) {
        ThrowUnreadable();
    }
    // The conversion works in place, and says how much room it needs on the way.
    std::vector<std::int16_t> samples(std::size_t{byteCount} * conversion.len_mult / sizeof(std::int16_t) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(byteCount);
    std::copy_n(bytes, byteCount, conversion.buf);
    if (SDL_ConvertAudio(&conversion) != 0) {
        ThrowUnreadable();
    }
    // `len_cvt` counts bytes: one second comes to 176400 of them, so 88200 samples stay and the
    // spare room is dropped.
    samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(std::move(samples));
}

} // namespace Platform
