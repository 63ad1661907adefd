/*
 * Moves the splash's canvas behind the terms while they are open and back in front when they
 * close, driven by the pushed and popped events of the GDPRView screen; other screens change
 * nothing.
 */
#include "app/boot/SplashCurtain.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"

namespace Duskmere {

void SplashCurtain::Describe(TypeBuilder<SplashCurtain>& type) {
    type.Base<Component>();
    type.Fields<&SplashCurtain::_progress>();
    type.Inject<&SplashCurtain::_eventBus>();
}

void SplashCurtain::OnCreate() {
    // Read before any event can change it, so that ShowTerms has the original order to return to.
    _frontOrder = GetNode().GetComponent<Canvas>()->Order();
    Hold(_eventBus->Subscribe<ScreenPushedEvent, ScreenPoppedEvent>(this));
}

Task<> SplashCurtain::OnEvent(ScreenPushedEvent event) {
    if (event.ScreenId == GlobalStrings::Views::GDPRView) {
        ShowTerms(true);
    }
    return {};
}

Task<> SplashCurtain::OnEvent(ScreenPoppedEvent event) {
    if (event.ScreenId == GlobalStrings::Views::GDPRView) {
        ShowTerms(false);
    }
    return {};
}

void SplashCurtain::ShowTerms(bool isShown) {
    // With a _frontOrder of 5, the order goes from 5 to 0 and back to 5, and the progress node
    // hides meanwhile.
    GetNode().GetComponent<Canvas>()->SetOrder(isShown ? 0 : _frontOrder);
    _progress->SetActive(!isShown);
}

} // namespace Duskmere
