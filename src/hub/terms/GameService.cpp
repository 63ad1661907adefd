#include "hub/terms/GameService.h"

#include "foundation/game/saving/IGameUserDataService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "hub/terms/GDPRViewModel.h"
#include "meta/tutorial/ITutorialManager.h"
#include "platform/tasks/Waits.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

namespace {

/// The tutorial that the first story's end starts (assets/Tutorial/Config).
constexpr char FirstTutorial[] = "FirstMission";

} // namespace

GameService::GameService(Handle<IEventBus> eventBus, Handle<IGameUserDataService> gameUserDataService,
                         Handle<IScreensNavigationService> screensNavigationService,
                         Handle<ITutorialManager> tutorialManager)
    : _eventBus(std::move(eventBus)), _gameUserDataService(std::move(gameUserDataService)),
      _screensNavigationService(std::move(screensNavigationService)), _tutorialManager(std::move(tutorialManager)),
      _initialLoading(_eventBus->Subscribe<FinishedInitialLoadingEvent>(this)) {}

Task<> GameService::OnEvent(FinishedInitialLoadingEvent) {
    _initialLoading.Reset();
    const bool returning = _gameUserDataService->AcceptedTermsAndServices();
    if (!returning) {
        co_await AwaitTheTerms();
    }
    // One who comes back has it queued again, so that leaving during the first story leads back to it and not to a city
    // whose people they have not met. The queue itself passes over a story that was played to its end.
    if (!returning || !HasBeenThroughTheFirstTutorial()) {
        _eventBus->DispatchSync(TryTriggerInitialSimActionEvent{});
    }
}

Task<> GameService::AwaitTheTerms() {
    _screensNavigationService->PushView(GlobalStrings::Views::GDPRView, ScreenEnterAnimationType::None,
                                        std::make_shared<GDPRViewModel::GDPRViewModelData>());
    co_await WaitUntil([this] { return _gameUserDataService->AcceptedTermsAndServices(); });
    _screensNavigationService->PopView(ScreenExitAnimationType::None);
}

// The first tutorial begins where the first story ends, so whoever has finished it is past that story too.
bool GameService::HasBeenThroughTheFirstTutorial() const {
    return _tutorialManager->GetUserData().HasCompletedTutorial(FirstTutorial);
}

} // namespace Duskmere
