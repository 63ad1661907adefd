#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Platform {

class Timeline;

/// Plays a timeline on its node and the nodes below it. When it stops, they stay as they are.
class TimelinePlayer final : public Component, public ISelfChecking {
public:
    static void Describe(TypeBuilder<TimelinePlayer>& type);

    /// Raised when the timeline reaches its end.
    Signal<> Finished;

    /// In seconds; zero without a timeline.
    float Duration() const;
    float Time() const;
    bool IsPlaying() const { return _isPlaying; }

    /// From where it was paused, or else from the beginning.
    void Play();
    void Pause() { _isPlaying = false; }
    void Stop();

    void Check(AssetCheck& check) const override;

private:
    struct Playback;

    void OnStart() override;
    void OnAnimate() override;

    std::shared_ptr<Timeline> _timeline;
    bool _playOnStart = true;
    bool _isPlaying = false;
    std::shared_ptr<Playback> _playback;
};

} // namespace Platform
