/*
 * Switches the UI camera's whole node on or off; the node is a described field and must be set
 * before either call.
 */
#include "ui/scenes/UISceneController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void UISceneController::Describe(TypeBuilder<UISceneController>& type) {
    type.Base<Component>();
    type.Fields<&UISceneController::_camera>();
}

void UISceneController::EnableCamera() {
    _camera->SetActive(true);
}

void UISceneController::DisableCamera() {
    _camera->SetActive(false);
}

} // namespace Duskmere
