#include "ui/navigation/OpeningButtons.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void ButtonPushView::Describe(TypeBuilder<ButtonPushView>& type) {
    using Self = ButtonPushView;
    type.Base<NavigationButton>();
    type.Fields<&Self::_viewName, &Self::_screenEnterAnimationType, &Self::_viewData>();
}

void ButtonPushView::OnButtonPressed() {
    _screensNavigationService->PopViewToCheckpoint(GlobalStrings::Views::MainHubView, ScreenExitAnimationType::None);
    if (_viewName != GlobalStrings::Views::MainHubView) {
        _screensNavigationService->PushView(_viewName, _screenEnterAnimationType, _viewData);
    }
}

void ButtonOpenPopup::Describe(TypeBuilder<ButtonOpenPopup>& type) {
    using Self = ButtonOpenPopup;
    type.Base<NavigationButton>();
    type.Fields<&Self::_popupName, &Self::_popupEnterAnimationType, &Self::_popupData>();
}

void ButtonOpenPopup::OnButtonPressed() {
    _screensNavigationService->PushPopup(_popupName, /*onTop=*/true, _popupEnterAnimationType, _popupData);
}

} // namespace Duskmere
