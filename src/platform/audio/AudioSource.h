#pragma once

#include "platform/audio/IAudioOutput.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Plays one clip at a time while its node is active. It keeps its own time, so it behaves the same in silence.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Raised when the clip has played to its end, but not when it is stopped.
    Signal<> Finished;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }

    /// From the beginning. Without a clip, or on an inactive node, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return _secondsLeft.has_value(); }
    /// Infinite for a loop, and zero when nothing plays.
    float SecondsRemaining() const { return _secondsLeft.value_or(0); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    std::optional<float> _secondsLeft;
    std::unique_ptr<IVoice> _voice;
    Injected<IAudioOutput> _output;
};

} // namespace Platform
