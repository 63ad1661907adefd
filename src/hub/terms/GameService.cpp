#include "hub/terms/GameService.h"

#include "foundation/game/saving/IGameUserDataService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "hub/terms/GDPRViewModel.h"
#include "platform/tasks/Waits.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

GameService::GameService(Handle<IEventBus> eventBus, Handle<IGameUserDataService> gameUserDataService,
                         Handle<IScreensNavigationService> screensNavigationService)
    : _eventBus(std::move(eventBus)), _gameUserDataService(std::move(gameUserDataService)),
      _screensNavigationService(std::move(screensNavigationService)),
      _initialLoading(_eventBus->Subscribe<FinishedInitialLoadingEvent>(this)) {}

Task<> GameService::OnEvent(FinishedInitialLoadingEvent) {
    _initialLoading.Reset();
    if (_gameUserDataService->AcceptedTermsAndServices()) {
        co_return;
    }
    _screensNavigationService->PushView(GlobalStrings::Views::GDPRView, ScreenEnterAnimationType::None,
                                        std::make_shared<GDPRViewModel::GDPRViewModelData>());
    co_await WaitUntil([this] { return _gameUserDataService->AcceptedTermsAndServices(); });
    _screensNavigationService->PopView(ScreenExitAnimationType::None);
    _eventBus->DispatchSync(TryTriggerInitialSimActionEvent{});
}

} // namespace Duskmere
