#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/scene/Component.h"
#include "ui/navigation/ScreenEvents.h"

namespace Duskmere {

/// Keeps the splash's canvas in front of the screens that load behind it, except for the terms, which the player must
/// reach.
class SplashCurtain final : public Component, IEventListener<ScreenPushedEvent>, IEventListener<ScreenPoppedEvent> {
public:
    static void Describe(TypeBuilder<SplashCurtain>& type);

private:
    void OnCreate() override;
    Task<> OnEvent(ScreenPushedEvent event) override;
    Task<> OnEvent(ScreenPoppedEvent event) override;

    void ShowTerms(bool isShown);

    Handle<Node> _progress;
    Injected<IEventBus> _eventBus;
    int _frontOrder = 0;
};

} // namespace Duskmere
