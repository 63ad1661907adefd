#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "ui/scenes/FinishedInitialLoadingEvent.h"

namespace Duskmere {

class IGameUserDataService;
class IScreensNavigationService;

class IGameService {
public:
    virtual ~IGameService() = default;
};

/// Holds back the first game scene of a boot until the player has accepted the terms, and then has a new player's first
/// story queued.
class GameService final : public Object, public IGameService, IEventListener<FinishedInitialLoadingEvent> {
public:
    GameService(Handle<IEventBus> eventBus, Handle<IGameUserDataService> gameUserDataService,
                Handle<IScreensNavigationService> screensNavigationService);

private:
    Task<> OnEvent(FinishedInitialLoadingEvent event) override;

    Handle<IEventBus> _eventBus;
    Handle<IGameUserDataService> _gameUserDataService;
    Handle<IScreensNavigationService> _screensNavigationService;
    Subscription _initialLoading;
};

} // namespace Duskmere
