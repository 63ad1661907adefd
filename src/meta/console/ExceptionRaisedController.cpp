/*
 * Shows its node at each ExceptionRaised event and records the time, a later exception overwriting
 * an earlier one.
 */
#include "meta/console/ExceptionRaisedController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"

namespace Duskmere {

void ExceptionRaisedController::Describe(TypeBuilder<ExceptionRaisedController>& type) {
    type.Base<Component>();
    type.Inject<&ExceptionRaisedController::_clock>();
}

void ExceptionRaisedController::OnCreate() {
    // The canvas is enabled under an inactive node, so activating the node is enough to show it.
    GetNode().GetComponent<Canvas>()->SetEnabled(true);
    GetNode().SetActive(false);
}

Task<> ExceptionRaisedController::OnEvent(ExceptionRaised) {
    GetNode().SetActive(true);
    _lastExceptionDatetime = _clock->UtcNow();
    return {};
}

} // namespace Duskmere
