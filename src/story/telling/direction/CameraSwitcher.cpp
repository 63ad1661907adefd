/*
 * Subscribes to switch events on the event bus and, for each one, activates the named camera's
 * node and deactivates the others.
 */
#include "story/telling/direction/CameraSwitcher.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void CameraSwitcher::Describe(TypeBuilder<CameraSwitcher>& type) {
    type.Base<Component>();
    type.Content<&CameraSwitcher::_cameras>();
    type.Inject<&CameraSwitcher::_eventBus>();
}

void CameraSwitcher::OnEnable() {
    _switches = _eventBus->Subscribe<TriggerStoryTellerSwitchCameraEvent>(this);
}

Task<> CameraSwitcher::OnEvent(TriggerStoryTellerSwitchCameraEvent event) {
    // Tested before the loop, which would otherwise switch every camera off for an unknown name.
    if (!_cameras.Contains(event.CameraName)) {
        throw ArgumentError("Trying to switch to the camera " + event.CameraName + ", but it doesn't exist");
    }
    for (const auto& [name, camera] : _cameras) {
        camera->GetNode().SetActive(name == event.CameraName);
    }
    return {};
}

} // namespace Duskmere
