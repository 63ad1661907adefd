#include "hub/MainHubInitialViewOpener.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

namespace {
constexpr auto& Hub = MainHubInitialViewSetter::DefaultInitialView;
}

void MainHubInitialViewOpener::Describe(TypeBuilder<MainHubInitialViewOpener>& type) {
    using Self = MainHubInitialViewOpener;
    type.Base<Component>();
    type.Inject<&Self::_viewSetter, &Self::_popupSetter, &Self::_screensNavigationService>();
}

void MainHubInitialViewOpener::OnStart() {
    _screensNavigationService->SetView(Hub, ScreenEnterAnimationType::None, ScreenExitAnimationType::None);
    _screensNavigationService->SetViewCheckpoint(Hub);
    OpenNextView();
    OpenNextPopup();
}

void MainHubInitialViewOpener::OpenNextView() {
    const PendingScreen view = _viewSetter->ViewOverHub();
    _viewSetter->ClearNextView();
    if (!view.Id.empty()) {
        _screensNavigationService->PushView(view.Id, ScreenEnterAnimationType::None, view.Data);
    }
}

void MainHubInitialViewOpener::OpenNextPopup() {
    const PendingScreen popup = _popupSetter->NextPopup();
    _popupSetter->ClearNextPopup();
    if (!popup.Id.empty()) {
        _screensNavigationService->PushPopup(popup.Id, /*onTop=*/false, ScreenEnterAnimationType::None, popup.Data);
    }
}

} // namespace Duskmere
