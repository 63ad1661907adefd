#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

namespace Platform {

class Renderer;

/// Keeps its node, and all below it, off the screen while what they show is made: they are drawn every frame, but
/// only to ask for their pictures and glyphs, and take no touches. The screen goes on showing what it showed before,
/// live. Once a frame of them after the first lacks nothing, or after `MostFrames`, they show and the rehearsal removes
/// itself.
class Rehearsal final : public Component {
public:
    /// A second at sixty frames a second: on a slow phone, a scene that is not ready by then shows as it is.
    static constexpr int MostFrames = 60;

    explicit Rehearsal(Handle<Renderer> renderer) : _renderer(std::move(renderer)) {}

    /// Whether the node itself is kept off the screen.
    static bool IsOffStage(const Node& node);
    /// Whether the node or one above it is.
    static bool IsUnderRehearsal(const Node& node);

    bool IsOver() const { return _isOver; }
    /// For more nodes set up since it began: it counts its frames anew.
    void Restart() { _frames = 0; }
    /// After each frame drawn: `isReady` when nothing that the rehearsed nodes show was missing.
    void Advance(bool isReady);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Renderer> _renderer;
    int _frames = 0;
    bool _isOver = false;
};

/// Rehearses the active nodes together, and ends once they show, or are hidden: at once when nothing watches the
/// screen, or there is no renderer.
Task<> Rehearse(Handle<Renderer> renderer, std::vector<Handle<Node>> nodes);

} // namespace Platform
