/*
 * Queues toasts in one layer and shows them in turn. Push adds a toast to the layer and the queue,
 * and RefreshQueue starts the front one if none is showing. Once it has faded in, WaitAndHideToast
 * waits for the configured time and pops it, and the end of that exit calls RefreshQueue again.
 */
#include "ui/stacks/ToastsManager.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/graphics/Image.h"
#include "ui/loading/IUiLoaderService.h"
#include "ui/screens/ViewBaseViewModel.h"
#include "ui/screens/ViewConfig.h"

namespace Duskmere {

void ToastsManager::Describe(TypeBuilder<ToastsManager>& type) {
    type.Base<BasePopupManager>();
    type.Inject<&ToastsManager::_parentUiRect>("ToastsLayer");
    type.Inject<&ToastsManager::_viewConfig>();
}

void ToastsManager::Push(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings) {
    RequireView();
    Node& toast = CreateOverlay(id, std::move(screenData), settings, *_parentUiRect);
    // Index 0 puts the new toast behind those already in the layer.
    toast.SetSiblingIndex(0);
    // The player goes on playing while a toast comes and goes.
    toast.FindDescendant("ForegroundBlocker")->GetComponent<Image>()->SetRaycastTarget(false);
    // Must come before RefreshQueue, which takes a child missing from the queue for a toast on
    // show.
    _queuedToasts.emplace_back(&toast);
    RefreshQueue();
}

void ToastsManager::Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) {
    if (_parentUiRect->ChildCount() == 0) {
        throw InvalidOperationError("There are no toasts open on top");
    }
    if (!_currentToast) {
        throw InvalidOperationError("Could not find a toast to pop");
    }
    // Cleared before the exit starts, so a second Pop during the exit throws instead of animating
    // the same toast twice.
    const Handle<Node> toast = std::exchange(_currentToast, nullptr);
    ExecuteExitAnimation(*toast, settings.AnimationType, std::move(animationFinishedCallback));
}

Node& ToastsManager::GetViewObject(const std::string& id, Node& parent) {
    return _uiLoaderService->GetToastObject(id, &parent);
}

void ToastsManager::RefreshQueue() {
    // Queued toasts are children too, so a surplus child is one showing or leaving: 3 children
    // with 2 queued means wait, 2 with 2 means start the next.
    const bool isOneShowing = _parentUiRect->ChildCount() > std::ssize(_queuedToasts);
    if (isOneShowing || _queuedToasts.empty()) {
        return;
    }
    _currentToast = _queuedToasts.front();
    _queuedToasts.pop_front();
    // The time on show starts only after the fade-in, and the wait is tied to the toast's own
    // life.
    ExecuteEnterAnimation(*_currentToast, ScreenEnterAnimationType::FadeIn, [self = Handle(this)] {
        RootOf(*self->_currentToast).RunUntilDestroyed(self->WaitAndHideToast());
    });
}

Task<> ToastsManager::WaitAndHideToast() {
    co_await Delay(std::chrono::milliseconds(_viewConfig->ToastsViewConfig.TimeToHideInMilliseconds()));
    Pop({.AnimationType = ScreenExitAnimationType::MoveDownAndFadeOut},
        [self = Handle(this)] { self->RefreshQueue(); });
}

} // namespace Duskmere
