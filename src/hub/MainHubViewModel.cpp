/*
 * Runs the home view: starts a queued action once the view is ready, and shows queued views,
 * popups, toasts and the next tutorial. Being enabled and hearing of a newly queued screen both
 * lead to PushScreens, which puts each kind off to the end of the frame as a separate flow.
 */
#include "hub/MainHubViewModel.h"

#include "meta/tutorial/ITutorialTriggerService.h"
#include "platform/container/Container.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "world/actions/ISimActionQueuerService.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere {

void MainHubViewModel::Describe(TypeBuilder<MainHubViewModel>& type) {
    using Self = MainHubViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::IsVisible, &Self::CharacterBindable>();
    type.Inject<&Self::_mainHubPopupOpener, &Self::_clothesService, &Self::_eventBus, &Self::_simActionService,
                &Self::_simActionQueuerService, &Self::_tutorialTriggerService>();
}

void MainHubViewModel::OnViewReady() {
    // Dequeuing takes the action off the queue, so a later call does not start the same one again.
    if (const auto queued = _simActionQueuerService->DequeueSimAction()) {
        _simActionService->PlaySimAction(queued->SimActionId, queued->LocationId, queued->EnergyCost, nullptr).Forget();
    }
}

void MainHubViewModel::OnEnable() {
    ViewModelBase::OnEnable();
    IsVisible = true;
    PushScreens();
}

void MainHubViewModel::OnStart() {
    CharacterBindable = std::make_shared<Duskmere::CharacterBindable>(_clothesService, _eventBus,
                                                                      CharacterConstants::MAIN_CHARACTER_ID);
    // Covers screens queued while the hub is already showing, for which OnEnable will not run
    // again.
    _mainHubPopupOpener->ScreenQueued.Listen(this, [this] { TryPushScreens(); });
}

void MainHubViewModel::OnDestroy() {
    // Still null when the hub is destroyed before OnStart has run.
    if (CharacterBindable) {
        CharacterBindable->Dispose();
    }
}

void MainHubViewModel::TryPushScreens() {
    // While the hub is inactive the queue is left alone; the next OnEnable pushes what has
    // gathered.
    if (IsActiveAndEnabled()) {
        PushScreens();
    }
}

void MainHubViewModel::PushScreens() {
    using Self = MainHubViewModel;
    for (const auto step : {&Self::PushViews, &Self::PushPopups, &Self::PushToasts, &Self::PushTutorial}) {
        // The flows are not awaited, so this returns before any screen has been pushed.
        AtEndOfFrame(step).Forget();
    }
}

// Each step is a flow of its own, so that one that fails does not stop the others. A scene change wakes the hub and
// destroys it in one frame; its steps still run, unless a restart has taken the services too.
Task<> MainHubViewModel::AtEndOfFrame(void (MainHubViewModel::*step)()) {
    co_await EndOfFrame();
    if (_mainHubPopupOpener) {
        std::invoke(step, this);
    }
}

void MainHubViewModel::PushViews() {
    _mainHubPopupOpener->PushAllViews();
}

void MainHubViewModel::PushPopups() {
    // Asked here and not in PushScreens, because the hub may have gone by the end of the frame.
    if (IsOpen()) {
        _mainHubPopupOpener->PushAllPopups();
    }
}

void MainHubViewModel::PushToasts() {
    if (IsOpen()) {
        _mainHubPopupOpener->PushAllToasts();
    }
}

void MainHubViewModel::PushTutorial() {
    _tutorialTriggerService->RunNextTutorialIfAvailableBeforeClaimViews();
}

bool MainHubViewModel::IsOpen() const {
    // Checks the node as well as this object, since a flow can outlive either.
    return Handle(this) && !GetNode().IsDestroyed();
}

} // namespace Duskmere
