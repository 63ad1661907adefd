#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IScreensNavigationService;
class MainHubInitialPopupSetter;
class MainHubInitialViewSetter;

/// Opens the hub when the game scene starts, and over it the view and the popup that were left for it.
class MainHubInitialViewOpener final : public Component {
public:
    static void Describe(TypeBuilder<MainHubInitialViewOpener>& type);

private:
    void OnStart() override;
    void OpenNextView();
    void OpenNextPopup();

    Injected<MainHubInitialViewSetter> _viewSetter;
    Injected<MainHubInitialPopupSetter> _popupSetter;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
