#include "platform/animation/clips/Playhead.h"

#include "platform/animation/clips/AnimationClip.h"

namespace Platform {

namespace {

/// Frame times do not add up exactly, and a cue should not come a frame late for that.
constexpr float Tolerance = 1e-4F;

} // namespace

bool Playhead::IsAtEnd() const {
    return !_clip->IsLooping() && _time >= _clip->Length() && _nextCue == _clip->Cues().size();
}

const AnimationCue* Playhead::AdvanceToCue(float& seconds) {
    const auto& cues = _clip->Cues();
    while (true) {
        const bool hasCueAhead = _nextCue < cues.size();
        const float stop = hasCueAhead ? cues[_nextCue].Time : _clip->Length();
        if (_time + seconds + Tolerance < stop) {
            _time += std::exchange(seconds, 0);
            return nullptr;
        }
        seconds = std::max(0.0F, seconds - (stop - _time));
        _time = stop;
        if (hasCueAhead) {
            return cues[_nextCue++].Cue.get();
        }
        if (!_clip->IsLooping() || seconds == 0) {
            return nullptr;
        }
        _time = 0;
        _nextCue = 0;
    }
}

} // namespace Platform
