/*
 * Plays clips through SDL_mixer, one mixer chunk for each voice. The output and its voices share
 * ownership of the open device, which closes when the last of them goes. If the device cannot be
 * opened, the output stays without a mixer and `Play` returns null.
 */
#include "platform/audio/SpeakerOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SampleConverters.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {

namespace {

constexpr int BufferedSamples = 1024;
constexpr int MostVoices = 32;
constexpr int AnyChannel = -1;
constexpr int Endlessly = -1;

} // namespace

/// The open sound device.
class SpeakerOutput::Mixer {
public:
    Mixer() {
        // Opening converts too, on the device's own thread from then on.
        const auto converters = HoldSampleConverters();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw IoError(SDL_GetError());
        }
        if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, AudioClip::Channels, BufferedSamples, nullptr,
                                0) != 0) {
            // Copied before the subsystem is shut down, since that may change SDL's error text.
            // The destructor does not run after a throw here, so the shutdown is done by hand.
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw IoError(reason);
        }
        Mix_AllocateChannels(MostVoices);
    }

    ~Mixer() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

class SpeakerOutput::Voice final : public IVoice {
public:
    Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<AudioClip> clip, float volume, bool loop)
        : _mixer(std::move(mixer)), _clip(std::move(clip)) {
        const auto bytes = std::as_bytes(std::span(_clip->Samples()));
        // The mixer only reads the samples.
        _chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())),
                                   static_cast<Uint32>(bytes.size()));
        // Set before the channel starts, so that no sound is heard at the chunk's default volume.
        SetVolume(volume);
        Mix_PlayChannel(AnyChannel, _chunk, loop ? Endlessly : 0);
    }

    /// Freeing the chunk also halts its channel.
    ~Voice() override { Mix_FreeChunk(_chunk); }

    // The mixer's scale ends at 128, so a volume of 0.5 becomes 64.
    void SetVolume(float volume) override { Mix_VolumeChunk(_chunk, static_cast<int>(volume * MIX_MAX_VOLUME)); }

private:
    // Declared before the clip, so it is released after it. The destructor's body frees the chunk
    // before either, while the device is still open and the samples it points to still exist.
    std::shared_ptr<Mixer> _mixer;
    std::shared_ptr<AudioClip> _clip;
    Mix_Chunk* _chunk = nullptr;
};

SpeakerOutput::SpeakerOutput() {
    try {
        _mixer = std::make_shared<Mixer>();
    } catch (const IoError& error) {
        Log::Info(std::string("Playing without sound: ") + error.what());
    }
}

std::unique_ptr<IVoice> SpeakerOutput::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    // A clip that stands in for a sound that could not be read has nothing to hear.
    return _mixer && !clip->Samples().empty() ? std::make_unique<Voice>(_mixer, std::move(clip), volume, loop)
                                              : nullptr;
}

void SpeakerOutput::SetPaused(bool isPaused) {
    if (_mixer) {
        // Applies to all channels at once, and so to every voice.
        isPaused ? Mix_Pause(AnyChannel) : Mix_Resume(AnyChannel);
    }
}

} // namespace Platform
