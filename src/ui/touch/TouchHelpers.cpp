/*
 * Turns touch input into three separate effects: a hit-test threshold on an image, travel along a
 * camera track, and rotation of a node.
 */
#include "ui/touch/TouchHelpers.h"

#include "platform/input/InputSystem.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/scene/Node.h"
#include "platform/widgets/graphics/Image.h"

#include <glm/gtc/quaternion.hpp>

namespace Duskmere {

namespace {

constexpr float LeastTouchableOpacity = 0.5F;
constexpr float TrackPerFingerUnit = 0.01F;

} // namespace

void ImageTransparentClick::OnStart() {
    GetNode().GetComponent<Image>()->SetAlphaHitTestMinimumThreshold(LeastTouchableOpacity);
}

void DollyCameraScroller::Describe(TypeBuilder<DollyCameraScroller>& type) {
    type.Base<Component>();
    type.Inject<&DollyCameraScroller::_input>();
}

void DollyCameraScroller::OnCreate() {
    // Found once here, since the finger handler needs it for every movement.
    _trackedDolly = GetNode().GetComponent<TrackedDolly>();
}

void DollyCameraScroller::OnEnable() {
    // The subscription is held from enable to disable. A horizontal movement of 100 scaled units
    // adds 1 to the path position.
    _fingers = _input->FingerUpdated.Subscribe(this, [this](const Finger& finger) {
        _trackedDolly->SetPathPosition(_trackedDolly->PathPosition() + finger.ScaledDelta.x * TrackPerFingerUnit);
    });
}

void CharacterRotator::OnDrag(const PointerEvent& event) {
    // The exchange yields the last position and stores the new one: a drag from x 100 to 130 gives
    // -30 degrees.
    const float degrees = std::exchange(_mousePosition, event.Position).x - event.Position.x;
    GetNode().SetLocalRotation(GetNode().LocalRotation() * glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)));
}

} // namespace Duskmere
