#include "hub/MainHubInitialViewOpener.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/messages/GivingUp.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "ui/messages/IShellFailures.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

namespace {
constexpr auto& Hub = MainHubInitialViewSetter::DefaultInitialView;
constexpr auto& Map = GlobalStrings::Views::BoroughAreaView;
} // namespace

void MainHubInitialViewOpener::Describe(TypeBuilder<MainHubInitialViewOpener>& type) {
    using Self = MainHubInitialViewOpener;
    type.Base<Component>();
    type.Inject<&Self::_viewSetter, &Self::_popupSetter, &Self::_screensNavigationService, &Self::_messages,
                &Self::_shellFailures>();
}

/// A screen that cannot open costs only itself: the player is told, and the others still open. Without the hub and the
/// map, nothing leads anywhere, and the game cannot go on.
void MainHubInitialViewOpener::OnStart() {
    const bool hubOpened = TryOpen([this] { OpenHub(); });
    if (!hubOpened && !TryOpenMapInPlaceOfHub()) {
        return;
    }
    const PendingScreen view = TakeNextView();
    if (!view.Id.empty() && (hubOpened || view.Id != Map)) {
        TryOpen([&] { _screensNavigationService->PushView(view.Id, ScreenEnterAnimationType::None, view.Data); });
    }
    TryOpen([this] { OpenNextPopup(); });
}

bool MainHubInitialViewOpener::TryOpen(const std::function<void()>& open) {
    try {
        open();
        return true;
    } catch (const std::exception&) {
        GiveUp(*_messages, GivenUp::Screen, std::current_exception());
        return false;
    }
}

/// The map leads on where the hub cannot, and is where the screens that return to the hub return to.
bool MainHubInitialViewOpener::TryOpenMapInPlaceOfHub() {
    try {
        OpenMapInPlaceOfHub();
        return true;
    } catch (const std::exception&) {
        _shellFailures->Report(std::current_exception());
        return false;
    }
}

void MainHubInitialViewOpener::OpenHub() {
    _screensNavigationService->SetView(Hub, ScreenEnterAnimationType::None, ScreenExitAnimationType::None);
    _screensNavigationService->SetViewCheckpoint(Hub);
}

void MainHubInitialViewOpener::OpenMapInPlaceOfHub() {
    _screensNavigationService->PushView(Map, ScreenEnterAnimationType::None,
                                        std::make_shared<BoroughAreaScreenModelData>());
    _screensNavigationService->SetViewCheckpoint(Hub);
}

PendingScreen MainHubInitialViewOpener::TakeNextView() {
    PendingScreen view = _viewSetter->ViewOverHub();
    _viewSetter->ClearNextView();
    return view;
}

void MainHubInitialViewOpener::OpenNextPopup() {
    const PendingScreen popup = _popupSetter->NextPopup();
    _popupSetter->ClearNextPopup();
    if (!popup.Id.empty()) {
        _screensNavigationService->PushPopup(popup.Id, /*onTop=*/false, ScreenEnterAnimationType::None, popup.Data);
    }
}

} // namespace Duskmere
