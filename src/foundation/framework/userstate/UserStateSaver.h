#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/login/BackendSettings.h"
#include "foundation/framework/login/IPlayerMetaInfoProvider.h"
#include "foundation/framework/processing/IntervalProcessor.h"
#include "foundation/framework/userstate/IUserStateSaver.h"
#include "platform/net/IHttpClient.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tolvane::Weyrholt::Client {

struct SaveStateRequest {
    std::string UserStateJson;
    TaskCompletionSource<IUserStateSaver::RequestResult> TaskCompletion;
};

/// Sends the newest state to the backend, and tries again until it or a newer one is accepted. When saves keep failing
/// it tells the game once why the player's progress is not being kept, and once more when a save gets through again.
/// When the session has expired it asks for a restart and stops.
class UserStateSaver final : public IntervalProcessor<SaveStateRequest>,
                             public IUserStateSaver,
                             IEventListener<GameShouldRestart> {
public:
    UserStateSaver(Handle<IPlayerMetaInfoProvider> playerMetaInfoProvider, Handle<IBackendEnvironmentUrlsProvider> urls,
                   Handle<IConnectionSettingsProvider> connection, Lazy<IEventTracker> eventTracker,
                   Handle<IEventBus> eventBus, Handle<IHttpClient> http, Handle<IClock> clock);
    ~UserStateSaver() override { Dispose(); }

    /// Failed tries in a row, or the time since the first of them, after which the player is told.
    static constexpr int TriesBeforeTelling = 5;
    static constexpr std::chrono::seconds TimeBeforeTelling{30};

    /// Drops a state left over from the last session. The login has just handed the features the backend's state, so
    /// the leftover would be accepted only to be saved over by an older one.
    void Start(int intervalMs) override;

    Task<RequestResult> QueueUserStateSave(std::string userState) override;

private:
    struct SessionExpiredException {};

    Task<> OnEvent(GameShouldRestart event) override;
    void ProcessPendingOperations(std::vector<SaveStateRequest> requests, std::stop_token stop) override;
    void Send(const std::string& userState, std::stop_token stop);
    void NoteFailure(const std::exception_ptr& failure);
    void NoteSuccess();

    std::string _saveUrl;
    ConnectionSettings _connectionSettings;
    Handle<IPlayerMetaInfoProvider> _playerMetaInfoProvider;
    Handle<IEventBus> _eventBus;
    Handle<IHttpClient> _http;
    Handle<IClock> _clock;
    Subscription _restarts;
    // Since the last save that succeeded. Only the worker, which sends flushed states too, touches them.
    int _failedTries = 0;
    Duration _firstFailure{};
    bool _isFailureTold = false;
};

} // namespace Tolvane::Weyrholt::Client
