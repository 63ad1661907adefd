#pragma once

#include "platform/audio/IAudioOutput.h"

namespace Platform {

/// The computer's sound device; silence when it has none.
class SpeakerOutput final : public Object, public IAudioOutput {
public:
    SpeakerOutput();

    std::unique_ptr<IVoice> Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
    void SetPaused(bool isPaused) override;

private:
    class Mixer;
    class Voice;

    /// Shared with the voices, which may outlast the output.
    std::shared_ptr<Mixer> _mixer;
};

} // namespace Platform
