#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/scene/Component.h"

namespace Tolvane::Weyrholt::Client {

/// Tells the event bus when the app is paused, resumed or closed. There is one for the whole run.
class EngineAppEventsController final : public Component {
public:
    static void Describe(TypeBuilder<EngineAppEventsController>& type);

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Injected<IEventBus> _eventBus;
};

} // namespace Tolvane::Weyrholt::Client
