#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class Renderer;

/// A shot that the main camera takes while this is live: active, of the highest priority, and the latest such.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    int Priority() const { return _priority; }
    float Zoom() const { return _zoom; }
    /// How long the main camera takes to come here from another shot.
    float BlendSeconds() const { return _blendSeconds; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _priority = 0;
    float _zoom = 1;
    float _blendSeconds = 0.6F;
    Injected<Renderer> _renderer;
};

/// Keeps its node on a track of waypoints, in the parent's space.
class TrackedDolly final : public Component {
public:
    static void Describe(TypeBuilder<TrackedDolly>& type);

    /// 0 is the first waypoint, 1 the second, and so on. It stops at both ends.
    float PathPosition() const { return _pathPosition; }
    void SetPathPosition(float position);

private:
    void OnUpdate() override { SetPathPosition(_pathPosition); }

    std::vector<Vector3> _waypoints;
    float _pathPosition = 0;
};

} // namespace Platform
