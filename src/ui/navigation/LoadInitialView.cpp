#include "ui/navigation/LoadInitialView.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

void LoadInitialView::Describe(TypeBuilder<LoadInitialView>& type) {
    type.Base<Component>();
    type.Fields<&LoadInitialView::_initialView>();
    type.Inject<&LoadInitialView::_screensNavigationService>();
}

void LoadInitialView::OnStart() {
    _screensNavigationService->SetView(_initialView, ScreenEnterAnimationType::None, ScreenExitAnimationType::None);
    _screensNavigationService->SetViewCheckpoint(_initialView);
}

} // namespace Duskmere
