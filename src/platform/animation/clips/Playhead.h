#pragma once

#include <cstddef>

namespace Platform {

class AnimationClip;
class AnimationCue;

/// A place in a clip. It stops at each cue on its way, so that the cue sees the pose of its own moment and can end the
/// play there.
class Playhead {
public:
    explicit Playhead(const AnimationClip& clip) : _clip(&clip) {}

    float Time() const { return _time; }
    bool IsAtEnd() const;

    /// Moves on, taking from `seconds`, as far as the next cue. Null when the time ran out or the clip ended first.
    const AnimationCue* AdvanceToCue(float& seconds);

private:
    const AnimationClip* _clip;
    float _time = 0;
    std::size_t _nextCue = 0;
};

} // namespace Platform
