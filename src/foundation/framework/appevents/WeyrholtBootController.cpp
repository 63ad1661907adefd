/*
 * Sees to it that the application-events component exists once the boot scene has been created.
 */
#include "foundation/framework/appevents/WeyrholtBootController.h"

#include "foundation/framework/appevents/EngineAppEventsController.h"
#include "foundation/framework/utils/LastingNode.h"

namespace Tolvane::Weyrholt::Client {

void WeyrholtBootController::Describe(TypeBuilder<WeyrholtBootController>& type) {
    type.Base<Component>();
    type.Inject<&WeyrholtBootController::_scenes>();
}

void WeyrholtBootController::OnCreate() {
    // The boot scene is loaded again at each restart, and a second component would announce every
    // pause and quit twice.
    if (!_scenes->FindComponent<EngineAppEventsController>()) {
        CreateLastingNode(_scenes->ProjectContainer(), "EngineAppEventsController")
            .AddComponent<EngineAppEventsController>();
    }
}

} // namespace Tolvane::Weyrholt::Client
