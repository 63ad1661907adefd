/*
 * Enrols virtual cameras with the renderer while they are enabled, and places a dolly's node along
 * its waypoints. The dolly's update sets its stored path position again, so a node moved by other
 * code returns to the track.
 */
#include "platform/render/cameras/VirtualCamera.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace Platform {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    using Self = VirtualCamera;
    type.Base<Component>();
    type.Fields<&Self::_priority, &Self::_zoom, &Self::_blendSeconds>();
    type.Inject<&Self::_renderer>();
}

void VirtualCamera::OnEnable() {
    _renderer->Add(*this);
}

void VirtualCamera::OnDisable() {
    if (_renderer) {
        _renderer->Remove(*this);
    }
}

void TrackedDolly::Describe(TypeBuilder<TrackedDolly>& type) {
    type.Base<Component>();
    type.Content<&TrackedDolly::_waypoints>();
    type.Field<&TrackedDolly::_pathPosition>();
}

void TrackedDolly::SetPathPosition(float position) {
    if (_waypoints.empty()) {
        return;
    }
    const std::size_t last = _waypoints.size() - 1;
    // NaN fails the comparison too and becomes 0, so the index below stays within the waypoints.
    _pathPosition = position > 0 ? std::min(position, static_cast<float>(last)) : 0;
    const auto before = static_cast<std::size_t>(_pathPosition);
    // A position of 1.25 lies a quarter of the way from the second waypoint to the third. At the
    // last waypoint both ends are the same one.
    GetNode().SetLocalPosition(
        glm::mix(_waypoints[before], _waypoints[std::min(before + 1, last)], glm::fract(_pathPosition)));
}

} // namespace Platform
