/*
 * Declares a listener that keeps one piece of state, the stage of the current restart, and decides
 * by it whether a new request counts. Initialize has to run before any event can arrive, and the
 * restart itself is left to the scene loader and the app restarter.
 */
#pragma once

#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/appevents/AppRestarter.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"

namespace Duskmere {

class IGenericMessagePopupQueue;
class RestartReasonData;
class SceneLoader;

/// Starts the client over when the login fails or the session expires, once the player has read why.
class DMRestarter final : public Object,
                          public IInitializable,
                          IEventListener<GameShouldRestart>,
                          IEventListener<LoginDataEvent> {
public:
    DMRestarter(Handle<IAppRestarter> appRestarter, Handle<IEventBus> eventBus, Handle<SceneLoader> sceneLoader,
                Handle<IGenericMessagePopupQueue> genericMessagePopupQueue,
                Handle<RestartReasonData> restartReasonData);

    void Initialize() override;

private:
    // In RestartPending each further request is dropped; in LoggingInAgain only SessionExpired is.
    enum class Stage { Playing, RestartPending, LoggingInAgain };

    Task<> OnEvent(GameShouldRestart event) override;
    Task<> OnEvent(LoginDataEvent event) override;

    // Takes its detail by value, since the coroutine outlives the event that brought it.
    Task<> TryShowRestartPopup(RestartReason reason, std::string detail);
    bool IsAlreadyHandled(RestartReason reason) const;
    void Restart();

    Handle<IAppRestarter> _appRestarter;
    Handle<IEventBus> _eventBus;
    Handle<SceneLoader> _sceneLoader;
    Handle<IGenericMessagePopupQueue> _genericMessagePopupQueue;
    Handle<RestartReasonData> _restartReasonData;
    Stage _stage = Stage::Playing;
    // Empty until Initialize fills it.
    Subscription _events;
};

} // namespace Duskmere
