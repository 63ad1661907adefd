#pragma once

#include "platform/input/InputSystem.h"
#include "platform/render/Drawable.h"

namespace Platform {

class Screen;

/// Covers the screen and shows the widgets below its node, later nodes over earlier ones. It lies in front of every
/// camera or, with a `camera`, among what that one sees. A canvas inside another one is only a part of that.
class Canvas final : public Drawable, public ITouchable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// On the node or above it; null when there is none.
    static Canvas* OutermostFrom(const Node& node);

    /// Pixels for each unit.
    float ScaleFactor() const;
    /// In units.
    Vector2 Size() const;
    /// From the world positions of its nodes to pixels.
    CameraView View() const;

    DrawSpace Space() const override { return _camera ? DrawSpace::Camera : DrawSpace::Overlay; }
    const Camera* TargetCamera() const override { return _camera.Get(); }
    void SetCamera(Handle<Camera> camera) { _camera = std::move(camera); }
    bool DrawsSubtree() const override { return true; }
    Node* HitTest(const CameraView& view, Vector2 screenPoint) override;

private:
    void OnEnable() override;
    void OnDisable() override { _layoutPhase.Reset(); }
    void Draw(DrawList& list, const CameraView& view) override;

    Vector2 ScreenSize() const;

    Handle<Camera> _camera;
    Injected<Screen> _screen;
    Subscription _layoutPhase;
};

} // namespace Platform
