/*
 * Translates the engine's pause and quit callbacks into events on the bus. One callback serves
 * both directions of a pause: true becomes `WillGoToBackground`, false `ReturnedFromBackground`.
 */
#include "foundation/framework/appevents/EngineAppEventsController.h"

#include "foundation/framework/appevents/AppEvents.h"
#include "platform/reflection/TypeBuilder.h"

namespace Tolvane::Weyrholt::Client {

void EngineAppEventsController::Describe(TypeBuilder<EngineAppEventsController>& type) {
    type.Base<Component>();
    // The callbacks use the bus without a check, so they rely on this injection.
    type.Inject<&EngineAppEventsController::_eventBus>();
}

void EngineAppEventsController::OnApplicationPause(bool paused) {
    if (paused) {
        _eventBus->DispatchSync(WillGoToBackground());
    } else {
        _eventBus->DispatchSync(ReturnedFromBackground());
    }
}

void EngineAppEventsController::OnApplicationQuit() {
    _eventBus->DispatchSync(GameWillQuit());
}

} // namespace Tolvane::Weyrholt::Client
