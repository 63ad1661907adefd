#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "ui/scenes/FinishedInitialLoadingEvent.h"

namespace Tolvane::Weyrholt::Client {
class ITutorialManager;
} // namespace Tolvane::Weyrholt::Client

namespace Duskmere {

class IGameUserDataService;
class IScreensNavigationService;

class IGameService {
public:
    virtual ~IGameService() = default;
};

/// Holds back the first game scene of a boot until the player has accepted the terms, and then has the first story
/// queued for a player who has not yet played it to its end.
class GameService final : public Object, public IGameService, IEventListener<FinishedInitialLoadingEvent> {
public:
    GameService(Handle<IEventBus> eventBus, Handle<IGameUserDataService> gameUserDataService,
                Handle<IScreensNavigationService> screensNavigationService, Handle<ITutorialManager> tutorialManager);

private:
    Task<> OnEvent(FinishedInitialLoadingEvent event) override;
    Task<> AwaitTheTerms();
    bool HasBeenThroughTheFirstTutorial() const;

    Handle<IEventBus> _eventBus;
    Handle<IGameUserDataService> _gameUserDataService;
    Handle<IScreensNavigationService> _screensNavigationService;
    Handle<ITutorialManager> _tutorialManager;
    Subscription _initialLoading;
};

} // namespace Duskmere
