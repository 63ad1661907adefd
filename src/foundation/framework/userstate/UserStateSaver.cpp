#include "foundation/framework/userstate/UserStateSaver.h"

#include "foundation/framework/login/LoginUtils.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {
namespace {

constexpr int SessionExpiredStatusCode = 401;
constexpr int InsufficientStorageStatusCode = 507;

void Supersede(const std::vector<SaveStateRequest>& requests) {
    for (const SaveStateRequest& request : requests) {
        request.TaskCompletion.SetResult(IUserStateSaver::RequestResult::Superseded);
    }
}

} // namespace

UserStateSaver::UserStateSaver(Handle<IPlayerMetaInfoProvider> playerMetaInfoProvider,
                               Handle<IBackendEnvironmentUrlsProvider> urls,
                               Handle<IConnectionSettingsProvider> connection, Lazy<IEventTracker> eventTracker,
                               Handle<IEventBus> eventBus, Handle<IHttpClient> http, Handle<IClock> clock)
    : IntervalProcessor(std::move(eventTracker), std::move(clock)), _saveUrl(urls->BackendEnvironmentUrLs().SaveURL()),
      _connectionSettings(connection->GetConnectionSettings()),
      _playerMetaInfoProvider(std::move(playerMetaInfoProvider)), _eventBus(std::move(eventBus)),
      _http(std::move(http)), _restarts(_eventBus->Subscribe<GameShouldRestart>(this)) {}

void UserStateSaver::Start(int intervalMs) {
    if (!Running()) {
        Supersede(ClearDeque());
    }
    IntervalProcessor::Start(intervalMs);
}

Task<IUserStateSaver::RequestResult> UserStateSaver::QueueUserStateSave(std::string userState) {
    const std::vector<SaveStateRequest> outdated = ClearDeque();
    const SaveStateRequest request{.UserStateJson = std::move(userState)};
    QueueOperation(request, false);
    Supersede(outdated);
    return request.TaskCompletion.GetTask();
}

Task<> UserStateSaver::OnEvent(GameShouldRestart) {
    Shutdown();
    return {};
}

void UserStateSaver::ProcessPendingOperations(std::vector<SaveStateRequest> requests, std::stop_token stop) {
    // A failed request goes back in front of those that came while it was being sent, so the last is the newest.
    const SaveStateRequest newest = requests.back();
    requests.pop_back();
    if (!requests.empty()) {
        Log::Error("Multiple Pending operations. This shouldn't happen");
        Supersede(requests);
    }

    try {
        Send(newest.UserStateJson, std::move(stop));
    } catch (const SessionExpiredException&) {
        _eventBus->DispatchSync(GameShouldRestart(RestartReason::SessionExpired));
        return;
    } catch (...) {
        QueueOperation(newest, true);
        throw;
    }
    newest.TaskCompletion.SetResult(RequestResult::Completed);
}

void UserStateSaver::Send(const std::string& userState, std::stop_token stop) {
    HttpRequest request = _connectionSettings.MakeRequest(_saveUrl, R"({"player":)" + userState + "}");
    LoginUtils::AddSessionToken(request, *_playerMetaInfoProvider);
    const HttpResponse response = _http->PostAndWait(request, std::move(stop));
    if (response.StatusCode == SessionExpiredStatusCode) {
        throw SessionExpiredException();
    }
    if (response.StatusCode == InsufficientStorageStatusCode) {
        AnnounceNoRoomOnce();
    }
    if (!response.IsSuccess()) {
        throw Error(
            fmt::format("Error while trying to save the state ({0}): {1}", response.StatusCode, response.ReasonPhrase));
    }
    _playerMetaInfoProvider->SetSessionToken(LoginUtils::ReadSessionToken(ParseJson(response.Body)));
    _isNoRoomAnnounced = false;
}

void UserStateSaver::AnnounceNoRoomOnce() {
    if (!_isNoRoomAnnounced.exchange(true)) {
        _eventBus->DispatchSync(UserStateFoundNoRoom());
    }
}

} // namespace Tolvane::Weyrholt::Client
