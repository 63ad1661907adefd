/*
 * Joins an event that carries a camera name to a component that holds cameras by name. OnEnable
 * subscribes and OnDisable resets the subscription, so the switcher hears events only while
 * enabled.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/EventBase.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Platform {
class VirtualCamera;
}

namespace Duskmere {

struct TriggerStoryTellerSwitchCameraEvent : EventBase {
    // Has to be a key of `_cameras`, or the listener throws.
    std::string CameraName;
};

/// Cuts to the named one of a scene's cameras.
class CameraSwitcher final : public Component, IEventListener<TriggerStoryTellerSwitchCameraEvent> {
public:
    static void Describe(TypeBuilder<CameraSwitcher>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _switches.Reset(); }
    Task<> OnEvent(TriggerStoryTellerSwitchCameraEvent event) override;

    OrderedMap<std::string, Handle<VirtualCamera>> _cameras;
    Injected<IEventBus> _eventBus;
    Subscription _switches;
};

} // namespace Duskmere
