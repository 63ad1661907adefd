/*
 * Connects cameras once, on start: one setter hands its camera to the canvas on its node, and the
 * other adds a tagged camera to its own camera's stack.
 */
#include "ui/effects/CameraSetters.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/cameras/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Canvas.h"

namespace Duskmere {

void CanvasCameraSetter::Describe(TypeBuilder<CanvasCameraSetter>& type) {
    type.Base<Component>();
    type.Fields<&CanvasCameraSetter::_camera>();
}

void CanvasCameraSetter::OnStart() {
    GetNode().GetComponent<Canvas>()->SetCamera(_camera);
}

void OverlayCameraSetter::Describe(TypeBuilder<OverlayCameraSetter>& type) {
    type.Base<Component>();
    type.Fields<&OverlayCameraSetter::_camera>();
    type.Inject<&OverlayCameraSetter::_scenes>();
}

void OverlayCameraSetter::OnStart() {
    // The overlay camera is found by tag, so it must be in a scene before this starts.
    _camera->AddToStack(_scenes->FindWithTag("OverlayCamera")->GetComponent<Camera>());
}

} // namespace Duskmere
