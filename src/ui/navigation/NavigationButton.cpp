#include "ui/navigation/NavigationButton.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/Button.h"

namespace Duskmere {

void NavigationButton::Describe(TypeBuilder<NavigationButton>& type) {
    type.Base<Component>();
    type.Inject<&NavigationButton::_screensNavigationService>();
}

void NavigationButton::OnStart() {
    GetNode().GetComponent<Button>()->Clicked.Listen(this, [this] { OnButtonPressed(); });
}

} // namespace Duskmere
