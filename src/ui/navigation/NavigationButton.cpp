#include "ui/navigation/NavigationButton.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/Button.h"
#include "ui/messages/GivingUp.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

namespace Duskmere {

void NavigationButton::Describe(TypeBuilder<NavigationButton>& type) {
    type.Base<Component>();
    type.Inject<&NavigationButton::_screensNavigationService, &NavigationButton::_messages>();
}

void NavigationButton::OnStart() {
    GetNode().GetComponent<Button>()->Clicked.Listen(this, [this] { Press(); });
}

/// A screen that cannot open costs only itself, and the player is told so rather than left pressing a dead button.
void NavigationButton::Press() {
    try {
        OnButtonPressed();
    } catch (const std::exception&) {
        GiveUp(*_messages, GivenUp::Screen, std::current_exception());
    }
}

} // namespace Duskmere
