/*
 * Turns a toggle's changes into navigation: the base listens to the Toggle on its own node and
 * passes the new value to OnButtonPressed, where TogglePushView opens its view.
 */
#include "ui/navigation/NavigationToggle.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/loading/ScreenPaths.h"

namespace Duskmere {

void NavigationToggle::Describe(TypeBuilder<NavigationToggle>& type) {
    type.Base<Component>();
    type.Inject<&NavigationToggle::_screensNavigationService>();
}

void NavigationToggle::OnStart() {
    GetNode().GetComponent<Toggle>()->ValueChanged.Listen(this, [this](bool toggled) { OnButtonPressed(toggled); });
}

void TogglePushView::Describe(TypeBuilder<TogglePushView>& type) {
    using Self = TogglePushView;
    type.Base<NavigationToggle>();
    type.Fields<&Self::_viewName, &Self::_screenEnterAnimationType, &Self::_viewData, &Self::_popOtherViews>();
}

void TogglePushView::Check(AssetCheck& check) const {
    // A toggle without a view name has no template to check.
    if (!_viewName.empty()) {
        check.Assets().Load<Template>(ViewTemplatePath(_viewName));
    }
}

void TogglePushView::OnButtonPressed(bool toggled) {
    // The toggle reports being switched off as well, and that opens nothing.
    if (!toggled) {
        return;
    }
    // Cleared before the push, so that the new view is left as the only one; afterwards, it would
    // be popped with the rest.
    if (_popOtherViews) {
        _screensNavigationService->PopAllViews();
    }
    _screensNavigationService->PushView(_viewName, _screenEnterAnimationType, _viewData);
}

} // namespace Duskmere
