#pragma once

#include "platform/core/Object.h"

namespace Platform {

class AudioClip;

/// A clip that is being heard. It falls silent when it is let go.
class IVoice {
public:
    virtual ~IVoice() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

/// Where sound goes.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Null when the clip cannot be heard.
    virtual std::unique_ptr<IVoice> Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

/// The output of tests and the driver.
class SilentAudioOutput final : public Object, public IAudioOutput {
public:
    std::unique_ptr<IVoice> Play(std::shared_ptr<AudioClip>, float, bool) override { return nullptr; }
    void SetPaused(bool) override {}
};

} // namespace Platform
