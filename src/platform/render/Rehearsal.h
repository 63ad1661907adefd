#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

#include <algorithm>

namespace Platform {

class Renderer;

/// Keeps its node, and all below it, off the screen while what they show is made: they are drawn every frame, but
/// only to ask for their pictures and glyphs, and take no touches. The screen goes on showing what it showed before,
/// live. Once a frame of them lacks nothing, or after `MostFrames`, they show and the rehearsal removes itself.
class Rehearsal final : public Component {
public:
    /// A second at sixty frames a second: on a slow phone, a scene that is not ready by then shows as it is.
    static constexpr int MostFrames = 60;

    /// One that `waitsAFrame` is not drawn in the frame that begins it, unless another rehearsal is: what is set up
    /// in that frame is first drawn in the next, and the two costs fall in different frames.
    Rehearsal(Handle<Renderer> renderer, int leastFrames, bool waitsAFrame = false)
        : _renderer(std::move(renderer)), _leastFrames(leastFrames), _isWaiting(waitsAFrame) {}

    /// Whether the node itself is kept off the screen.
    static bool IsOffStage(const Node& node);
    /// Whether the node or one above it is.
    static bool IsUnderRehearsal(const Node& node);

    bool IsOver() const { return _isOver; }
    /// In the frame that begins it, when it waits a frame. That frame does not count.
    bool IsWaiting() const { return _isWaiting; }
    /// For more nodes set up since it began: it lasts so many frames more, and still no longer than `MostFrames`.
    void Extend(int leastFrames) { _leastFrames = std::max(_leastFrames, _frames + leastFrames); }
    /// After each frame: `isReady` when nothing that the rehearsed nodes show was missing. The frame that it waits
    /// does not count.
    void Advance(bool isReady);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Renderer> _renderer;
    int _leastFrames;
    int _frames = 0;
    bool _isWaiting;
    bool _isOver = false;
};

/// Rehearses the active nodes together, for at least so many frames, and ends once they show, or are hidden: at once
/// when nothing watches the screen, or there is no renderer. A scene that has just loaded sets up in its first frame
/// what it draws in its second. With `waitsAFrame`, new rehearsals wait a frame (see `Rehearsal`); one that is on
/// already only lasts longer.
Task<> Rehearse(Handle<Renderer> renderer, std::vector<Handle<Node>> nodes, int leastFrames = 1,
                bool waitsAFrame = false);

} // namespace Platform
