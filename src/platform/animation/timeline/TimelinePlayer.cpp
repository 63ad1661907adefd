/*
 * Plays a timeline on the component's node and the tree below it. Play creates a Playback, which
 * pairs a playhead with a poser, and OnAnimate moves the head from cue to cue, posing the tree
 * before each cue fires. Pausing keeps the Playback for a later Play, while Stop drops it and the
 * position with it.
 */
#include "platform/animation/timeline/TimelinePlayer.h"

#include "platform/animation/clips/ClipCheck.h"
#include "platform/animation/clips/Playhead.h"
#include "platform/animation/clips/Poser.h"
#include "platform/animation/timeline/Timeline.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace Platform {

struct TimelinePlayer::Playback {
    Playback(const Timeline& timeline, Node& node)
        : Head(timeline), Posed(node, node.GetContainer().Resolve<AssetLibrary>()) {
        Posed.AddLayer(false);
        Posed.Show(0, timeline);
    }

    void Pose() {
        Posed.Seek(0, Head.Time(), 1);
        Posed.Apply();
    }

    Playhead Head;
    Poser Posed;
};

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type) {
    using Self = TimelinePlayer;
    type.Base<Component>();
    type.Fields<&Self::_timeline, &Self::_playOnStart>();
    type.Methods<&Self::Play, &Self::Pause, &Self::Stop>();
}

float TimelinePlayer::Duration() const {
    return _timeline ? _timeline->Length() : 0;
}

float TimelinePlayer::Time() const {
    return _playback ? _playback->Head.Time() : 0;
}

void TimelinePlayer::Play() {
    if (!_timeline) {
        return;
    }
    _isPlaying = true;
    if (!_playback) {
        // The local copy keeps the Playback alive should posing run code that calls Stop.
        const auto playback = _playback = std::make_shared<Playback>(*_timeline, GetNode());
        playback->Pose();
    }
}

void TimelinePlayer::Stop() {
    _isPlaying = false;
    _playback = nullptr;
}

void TimelinePlayer::Check(AssetCheck& check) const {
    if (_timeline) {
        CheckClipOn(GetNode(), *_timeline, check);
    }
}

void TimelinePlayer::OnStart() {
    if (_playOnStart) {
        Play();
    }
}

void TimelinePlayer::OnAnimate() {
    // Besides keeping the Playback alive, this copy lets the loop notice a cue that stops and
    // restarts the player, since Play then makes another.
    const auto playback = _playback;
    float seconds = DeltaTime();
    // A marker may pause or stop the timeline, or switch its node off.
    while (_isPlaying && _playback == playback && IsActiveAndEnabled()) {
        const AnimationCue* cue = playback->Head.AdvanceToCue(seconds);
        playback->Pose();
        if (cue) {
            LogFailures([&] { cue->Fire(GetNode()); });
            // The time left goes to the next stretch: of 0.1 seconds with a cue 0.04 ahead, 0.06
            // remain.
            continue;
        }
        if (playback->Head.IsAtEnd()) {
            // Stopping first lets a handler of Finished call Play to start over.
            Stop();
            Finished.Raise();
        }
        return;
    }
}

} // namespace Platform
