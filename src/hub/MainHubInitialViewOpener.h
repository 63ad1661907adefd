#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"
#include "ui/hubqueue/MainHubInitialSetters.h"

#include <functional>

namespace Duskmere {

class IGenericMessagePopupQueue;
class IScreensNavigationService;
class IShellFailures;

/// Opens the hub when the game scene starts, and over it the view and the popup that were left for it. Where the hub
/// itself cannot open, the map opens in its place; where neither can, the game closes after saying why.
class MainHubInitialViewOpener final : public Component {
public:
    static void Describe(TypeBuilder<MainHubInitialViewOpener>& type);

private:
    void OnStart() override;
    /// False when it failed; the player has been told.
    bool TryOpen(const std::function<void()>& open);
    void OpenHub();
    /// False when not even the map opens; the game is closing then.
    bool TryOpenMapInPlaceOfHub();
    void OpenMapInPlaceOfHub();
    PendingScreen TakeNextView();
    void OpenNextPopup();

    Injected<MainHubInitialViewSetter> _viewSetter;
    Injected<MainHubInitialPopupSetter> _popupSetter;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<IGenericMessagePopupQueue> _messages;
    Injected<IShellFailures> _shellFailures;
};

} // namespace Duskmere
