/*
 * Turns game events into tutorial runs. A finished action puts its tutorial in the saved queue,
 * while battles and pushed screens start theirs directly. The queue is emptied by
 * RunNextTutorialIfAvailableBeforeClaimViews or, for a tutorial that follows the reward views, by
 * a screen pop that finds none of them open. Runs go through RunBetweenSaves into the scope _runs,
 * and their SavingPause objects share one counter, so overlapping runs pause and resume periodic
 * saving once.
 */
#include "meta/tutorial/triggers/TutorialTriggerService.h"

#include "platform/core/Log.h"
#include "platform/tasks/MainLoop.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

// Screen pops are left out of _triggers, as QueueTutorial subscribes to them only for a tutorial
// that waits for the reward views.
TutorialTriggerService::TutorialTriggerService(Handle<ITutorialManager> tutorialManager, Handle<IEventBus> eventBus,
                                               Handle<TutorialTriggersConfig> tutorialTriggersConfig,
                                               Handle<MainHubInitialViewSetter> mainHubInitialViewSetter,
                                               Handle<IUserDataSerializationService> userDataSerializationService,
                                               Handle<IUserStateSaver> userStateSaver)
    : _tutorialManager(std::move(tutorialManager)), _eventBus(std::move(eventBus)),
      _tutorialTriggersConfig(std::move(tutorialTriggersConfig)),
      _mainHubInitialViewSetter(std::move(mainHubInitialViewSetter)),
      _userDataSerializationService(std::move(userDataSerializationService)),
      _userStateSaver(std::move(userStateSaver)),
      _triggers(_eventBus->Subscribe<LoginDataEvent, SimActionDoneEvent, SimActionGivenUpEvent, BattleStartedEvent,
                                     BattleEndedEvent, CharacterSelectionViewOpenedEvent, ScreenPushedEvent>(this)),
      _saving(_userDataSerializationService->RegisterUserDataSerializer(&_tutorialTriggerUserData)) {}

// While reward views are open, a RunAfterClaim tutorial stays queued and the handler of
// ScreenPoppedEvent picks it up.
void TutorialTriggerService::RunNextTutorialIfAvailableBeforeClaimViews() {
    if (!_queuedTutorialState.RunAfterClaim || _queuedTutorialState.OpenedRewardViews == 0) {
        RunQueuedTutorial();
    }
}

void TutorialTriggerService::Dispose() {
    // Set before the scope closes: a run ended by the close destroys its SavingPause, which must
    // find the flag set to leave out the resume and the final save.
    _disposed = true;
    _runs.Close();
    _saving.Reset();
    _triggers.Reset();
    _pops.Reset();
}

Task<> TutorialTriggerService::OnEvent(LoginDataEvent event) {
    event.ReadSavedState(TutorialTriggerUserData::SaveKey,
                         [this](const Json& saved) { _tutorialTriggerUserData.Deserialize(saved); });
    if (const auto [view, data] = _tutorialTriggerUserData.GetNextView(); view) {
        _mainHubInitialViewSetter->SetNextView(*view, data);
    }
    return {};
}

/// A tutorial that cannot be queued must not stop the listeners after this one, which count the action's progress.
Task<> TutorialTriggerService::OnEvent(SimActionDoneEvent event) {
    LogFailures([&] { QueueTutorialAfter(*event.SimActionData); });
    return {};
}

void TutorialTriggerService::QueueTutorialAfter(const SimActionData& action) {
    const auto* trigger = _tutorialTriggersConfig->GetTriggerForSimEvent(action.ActionId);
    if (!trigger) {
        return;
    }
    QueueTutorial(trigger->TutorialToRun, trigger->RunAfterClaimView);
    // The view is recorded in the saved data for a later login and in the setter for this session.
    // SetNextView throws on data it cannot save, and the setter is then not reached.
    if (!trigger->ViewId.empty()) {
        _tutorialTriggerUserData.SetNextView(trigger->ViewId, trigger->ScreenData);
        _mainHubInitialViewSetter->SetNextView(trigger->ViewId, trigger->ScreenData);
    }
}

/// Whatever runs leads through the story, or waits for it to end. Ended once the give-up has unwound, since the step
/// that launched the story may be waiting on it, and fails with it then.
Task<> TutorialTriggerService::OnEvent(SimActionGivenUpEvent) {
    MainLoop::Post([self = Handle(this)] {
        if (self) {
            self->_runs.CancelAll();
        }
    });
    return {};
}

Task<> TutorialTriggerService::OnEvent(BattleStartedEvent event) {
    StartBattleTutorial(event.BattleId, TriggerTime::Battle);
    return {};
}

Task<> TutorialTriggerService::OnEvent(BattleEndedEvent) {
    _battleTutorial.Cancel();
    return {};
}

Task<> TutorialTriggerService::OnEvent(CharacterSelectionViewOpenedEvent event) {
    StartBattleTutorial(event.BattleId, TriggerTime::TeamSelection);
    return {};
}

Task<> TutorialTriggerService::OnEvent(ScreenPushedEvent event) {
    if (event.ScreenId == GlobalStrings::Views::FullRewardListView) {
        ++_queuedTutorialState.OpenedRewardViews;
    }
    if (const auto* trigger = _tutorialTriggersConfig->GetTriggerForView(event.ScreenId)) {
        StartTutorial(trigger->TutorialToRun);
    }
    return {};
}

Task<> TutorialTriggerService::OnEvent(ScreenPoppedEvent event) {
    if (event.ScreenId == GlobalStrings::Views::FullRewardListView) {
        --_queuedTutorialState.OpenedRewardViews;
    }
    // Two reward views pushed make the count 2, so the first pop leaves 1 and waits, and the
    // second gives 0 and runs the tutorial. With the count already at 0, the pop of any other
    // screen runs it too.
    if (_queuedTutorialState.OpenedRewardViews == 0) {
        _pops.Reset();
        RunQueuedTutorial();
    }
    return {};
}

void TutorialTriggerService::StartBattleTutorial(const BattleId& battleId, TriggerTime now) {
    const auto* trigger = _tutorialTriggersConfig->GetTriggerForBattle(battleId);
    // A TeamSelection trigger starts with the character selection and is passed over when the
    // battle starts. The task is kept so that BattleEndedEvent can cancel it alone.
    if (trigger && trigger->StartPoint == now) {
        _battleTutorial = RunBetweenSaves(trigger->TutorialToRun);
        _runs.Run(_battleTutorial);
    }
}

void TutorialTriggerService::QueueTutorial(const std::string& tutorialId, bool runAfterClaimView) {
    _tutorialTriggerUserData.SetQueuedTutorial(tutorialId);
    _queuedTutorialState = {.RunAfterClaim = runAfterClaimView};
    _pops = runAfterClaimView ? _eventBus->Subscribe<ScreenPoppedEvent>(this) : Subscription();
}

// Cleared afterwards, so that the save at the tutorial's start still holds it.
void TutorialTriggerService::RunQueuedTutorial() {
    if (const auto tutorialId = _tutorialTriggerUserData.GetQueuedTutorial()) {
        StartTutorial(*tutorialId);
        _tutorialTriggerUserData.ClearQueuedTutorial();
    }
}

// The id is taken by value because the coroutine can outlive the caller's string. The pause stands
// outside the try block, so a failure is logged first and saving resumes after it.
Task<> TutorialTriggerService::RunBetweenSaves(std::string tutorialId) {
    const SavingPause pause(*this);
    try {
        co_await _tutorialManager->RunTutorial(tutorialId, /*skipIfCompleted=*/true);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

TutorialTriggerService::SavingPause::SavingPause(TutorialTriggerService& service) : _service(service) {
    // Each run saves as it starts, before any pause: a second run inside the first takes the
    // counter from 1 to 2, which saves but does not pause again.
    _service._userDataSerializationService->ForceSerialization();
    if (_service._runsPausingSaves++ == 0) {
        _service._userDataSerializationService->PauseSerialization();
    }
}

TutorialTriggerService::SavingPause::~SavingPause() {
    // Counted down before the early return, so the counter stays right on that path too. Of two
    // runs, the first to end goes from 2 to 1 and only saves; the other reaches 0, resumes and
    // then saves.
    const bool last = --_service._runsPausingSaves == 0;
    if (_service._disposed || !_service._userStateSaver->Running()) {
        return;
    }
    if (last) {
        _service._userDataSerializationService->ResumeSerialization();
    }
    _service._userDataSerializationService->ForceSerialization();
}

} // namespace Duskmere
