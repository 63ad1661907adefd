/*
 * Opens the scene's first view when the component starts, and has the asset check load the same
 * view's template.
 */
#include "ui/navigation/LoadInitialView.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/ScreenPaths.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

void LoadInitialView::Describe(TypeBuilder<LoadInitialView>& type) {
    type.Base<Component>();
    type.Fields<&LoadInitialView::_initialView>();
    type.Inject<&LoadInitialView::_screensNavigationService>();
}

void LoadInitialView::Check(AssetCheck& check) const {
    check.Assets().Load<Template>(ViewTemplatePath(_initialView));
}

void LoadInitialView::OnStart() {
    _screensNavigationService->SetView(_initialView, ScreenEnterAnimationType::None, ScreenExitAnimationType::None);
    // Comes after SetView, so a view that fails to open leaves no checkpoint behind. The
    // checkpoint bears the view's own id, by which a back button can name it.
    _screensNavigationService->SetViewCheckpoint(_initialView);
}

} // namespace Duskmere
