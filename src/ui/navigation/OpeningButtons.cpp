/*
 * Two button components that hand the screen named in their fields to the navigation service when
 * pressed. One first unwinds the views to the hub and then pushes its view, while the other puts
 * its popup over whatever is showing. An asset check loads the template behind a name that has
 * been filled in, by the same path helpers for views and popups.
 */
#include "ui/navigation/OpeningButtons.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/ScreenPaths.h"

namespace Duskmere {

void ButtonPushView::Describe(TypeBuilder<ButtonPushView>& type) {
    using Self = ButtonPushView;
    type.Base<NavigationButton>();
    type.Fields<&Self::_viewName, &Self::_screenEnterAnimationType, &Self::_viewData>();
}

/// A name left to a template's parameter is empty until the template is used.
void ButtonPushView::Check(AssetCheck& check) const {
    if (!_viewName.empty()) {
        check.Assets().Load<Template>(ViewTemplatePath(_viewName));
    }
}

void ButtonPushView::OnButtonPressed() {
    _screensNavigationService->PopViewToCheckpoint(GlobalStrings::Views::MainHubView, ScreenExitAnimationType::None);
    // The hub's own name pushes nothing: the unwinding has already led back to it, and a push
    // would stack a second hub.
    if (_viewName != GlobalStrings::Views::MainHubView) {
        _screensNavigationService->PushView(_viewName, _screenEnterAnimationType, _viewData);
    }
}

void ButtonOpenPopup::Describe(TypeBuilder<ButtonOpenPopup>& type) {
    using Self = ButtonOpenPopup;
    type.Base<NavigationButton>();
    type.Fields<&Self::_popupName, &Self::_popupEnterAnimationType, &Self::_popupData>();
}

void ButtonOpenPopup::Check(AssetCheck& check) const {
    if (!_popupName.empty()) {
        check.Assets().Load<Template>(PopupTemplatePath(_popupName));
    }
}

void ButtonOpenPopup::OnButtonPressed() {
    _screensNavigationService->PushPopup(_popupName, /*onTop=*/true, _popupEnterAnimationType, _popupData);
}

} // namespace Duskmere
