#include "ui/stacks/ViewsManager.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/IUiLoaderService.h"
#include "ui/navigation/ScreenEvents.h"
#include "ui/screens/ViewBaseViewModel.h"

namespace Duskmere {

void ViewsManager::Describe(TypeBuilder<ViewsManager>& type) {
    type.Base<BaseScreensManager>();
    type.Inject<&ViewsManager::_parentUiRect>("ViewsLayer");
    type.Inject<&ViewsManager::_eventBus>();
}

void ViewsManager::Push(const std::string& id, ScreenDataPtr screenData, const ShowScreenSettings& settings) {
    FinishPendingExits(*_parentUiRect);
    Show(id, std::move(screenData), settings, GetCurrent());
}

void ViewsManager::Set(const std::string& id, ScreenDataPtr screenData, const SetScreenSettings& settings) {
    FinishPendingExits(*_parentUiRect);
    // The replaced view plays its exit to the end, so it is the one beneath it that gets covered.
    const Handle<Node> covered = GetAtIndex(1);
    if (TotalScreens() > 0) {
        Pop({.AnimationType = settings.ExitAnimationType}, nullptr);
    }
    Show(id, std::move(screenData),
         {.DisableBackgroundBlocker = settings.DisableBackgroundBlocker, .AnimationType = settings.EnterAnimationType},
         covered);
}

void ViewsManager::Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) {
    const std::string id = CurrentId();
    // A view that is closed while it enters has not hidden the one beneath, which must still wake to get its bars back.
    if (const Handle<Node> beneath = GetAtIndex(1); beneath && !RootOf(*GetCurrent()).HasEntered()) {
        beneath->SetActive(false);
    }
    BaseScreensManager::Pop(settings, std::move(animationFinishedCallback));
    _eventBus->Dispatch(ScreenPoppedEvent{.ScreenId = id}).Forget();
}

/// A view that is leaving, such as the one that a new view is set in place of, is no place to go back to.
bool ViewsManager::HasNothingBeneath(const Node& screen) const {
    for (int index = 0; index < TotalScreens(); ++index) {
        if (const Handle<Node> other = GetAtIndex(index); other.Get() != &screen && !RootOf(*other).IsLeaving()) {
            return false;
        }
    }
    return true;
}

Node& ViewsManager::GetViewObject(const std::string& id, Node& parent) {
    return _uiLoaderService->GetViewObject(id, &parent);
}

void ViewsManager::Show(const std::string& id, ScreenDataPtr screenData, const ShowScreenSettings& settings,
                        Handle<Node> covered) {
    Node& view = Create(id, std::move(screenData), settings.DisableBackgroundBlocker, *_parentUiRect);
    ExecuteEnterAnimation(view, settings.AnimationType, Hiding(std::move(covered)));
    _eventBus->Dispatch(ScreenPushedEvent{.ScreenId = id}).Forget();
}

} // namespace Duskmere
