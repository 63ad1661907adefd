/*
 * Posts the newest queued state to the backend and settles the task of the save it belongs to.
 * Queuing clears the requests that still wait; the worker hands what is queued to
 * `ProcessPendingOperations`, which sends it and puts it back when the sending fails. Each failure
 * is sorted into a cause, which decides whether the game hears of it at once or only when failures
 * last, and the next success resets the count. An expired session is not retried: it asks for a
 * restart, on which this saver shuts itself down.
 */
#include "foundation/framework/userstate/UserStateSaver.h"

#include "foundation/framework/login/LoginUtils.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {
namespace {

constexpr int SessionExpiredStatusCode = 401;
constexpr int InsufficientStorageStatusCode = 507;

using Cause = UserStateNotSaved::Cause;

// Settles the tasks of requests that will not be sent, so that their callers are not left waiting.
void Supersede(const std::vector<SaveStateRequest>& requests) {
    for (const SaveStateRequest& request : requests) {
        request.TaskCompletion.SetResult(IUserStateSaver::RequestResult::Superseded);
    }
}

/// The backend answered a save with an error status.
class RefusedSaveError final : public Error {
public:
    explicit RefusedSaveError(const HttpResponse& response)
        : Error(fmt::format("Error while trying to save the state ({0}): {1}", response.StatusCode,
                            response.ReasonPhrase)),
          StatusCode(response.StatusCode), Detail(DetailOf(response)) {}

    int StatusCode;
    /// The status, its phrase and the message of the reply's body, as far as there are any.
    std::string Detail;

private:
    // A 507 with the phrase "Insufficient Storage" and the body `{"message":"Disk full"}` gives
    // "507 Insufficient Storage: Disk full". A body that is not a JSON object, or has no text as
    // its message, adds nothing.
    static std::string DetailOf(const HttpResponse& response) {
        std::string detail = std::to_string(response.StatusCode);
        if (!response.ReasonPhrase.empty()) {
            detail += " " + response.ReasonPhrase;
        }
        const auto body = TryParseJson(response.Body);
        const Json* message = body && body->is_object() ? FindMember(*body, "message") : nullptr;
        if (message && message->is_string() && !message->get<std::string>().empty()) {
            detail += ": " + Shortened(message->get<std::string>());
        }
        return detail;
    }

    /// A backend's message goes on the player's screen, so a long one is cut at a whole character.
    static std::string Shortened(std::string text) {
        constexpr std::size_t LongestShown = 160;
        if (text.size() <= LongestShown) {
            return text;
        }
        std::size_t end = LongestShown;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a character fills bytes 159 to
        // 161, the cut moves from 160 back to 159 and leaves it out whole.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        return text.substr(0, end) + "\u2026";
    }
};

// Absence is tested first, and on the path itself, so a link whose target is gone does not count
// as missing.
Cause CauseOf(const DamagedFileError& damage) {
    std::error_code unknown;
    if (std::filesystem::symlink_status(damage.File(), unknown).type() == std::filesystem::file_type::not_found) {
        return Cause::SavedGameMissing;
    }
    return damage.IsReadOnly() ? Cause::SavedGameReadOnly : Cause::SavedGameDamaged;
}

// Rethrows the failure to sort it by type. The first handler that fits wins, so the one for
// `std::exception` comes last and takes what the others leave.
UserStateNotSaved NoticeOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const RefusedSaveError& refusal) {
        return {refusal.StatusCode == InsufficientStorageStatusCode ? Cause::NoRoom : Cause::Refused, refusal.Detail};
    } catch (const DamagedFileError& damage) {
        return {CauseOf(damage), damage.File().string()};
    } catch (const IoError& error) {
        return {Cause::Unreachable, error.what()};
    } catch (const std::exception& error) {
        return {Cause::UnreadableReply, error.what()};
    }
}

/// Waiting mends a lost connection or a busy backend more often than not, but not a full disk or a damaged file.
bool MendsByItself(Cause cause) {
    return cause == Cause::Refused || cause == Cause::UnreadableReply || cause == Cause::Unreachable;
}

} // namespace

UserStateSaver::UserStateSaver(Handle<IPlayerMetaInfoProvider> playerMetaInfoProvider,
                               Handle<IBackendEnvironmentUrlsProvider> urls,
                               Handle<IConnectionSettingsProvider> connection, Lazy<IEventTracker> eventTracker,
                               Handle<IEventBus> eventBus, Handle<IHttpClient> http, Handle<IClock> clock)
    : IntervalProcessor(std::move(eventTracker), clock), _saveUrl(urls->BackendEnvironmentUrLs().SaveURL()),
      _connectionSettings(connection->GetConnectionSettings()),
      _playerMetaInfoProvider(std::move(playerMetaInfoProvider)), _eventBus(std::move(eventBus)),
      _http(std::move(http)), _clock(std::move(clock)), _restarts(_eventBus->Subscribe<GameShouldRestart>(this)) {}

void UserStateSaver::Start(int intervalMs) {
    // A repeated call while running keeps the waiting state. The clearing comes before the base
    // class starts, or the worker could already take the leftover.
    if (!Running()) {
        Supersede(ClearDeque());
    }
    IntervalProcessor::Start(intervalMs);
}

Task<IUserStateSaver::RequestResult> UserStateSaver::QueueUserStateSave(std::string userState) {
    const std::vector<SaveStateRequest> outdated = ClearDeque();
    const SaveStateRequest request{.UserStateJson = std::move(userState)};
    QueueOperation(request, false);
    // Settled only after the new request is queued, so code that wakes on `Superseded` finds the
    // newer state already waiting.
    Supersede(outdated);
    return request.TaskCompletion.GetTask();
}

Task<> UserStateSaver::OnEvent(GameShouldRestart) {
    Shutdown();
    return {};
}

// Needs at least one request, as `back` is undefined on an empty vector.
void UserStateSaver::ProcessPendingOperations(std::vector<SaveStateRequest> requests, std::stop_token stop) {
    // A failed request goes back in front of those that came while it was being sent, so the last is the newest.
    const SaveStateRequest newest = requests.back();
    requests.pop_back();
    if (!requests.empty()) {
        Log::Error("Multiple Pending operations. This shouldn't happen");
        Supersede(requests);
    }

    try {
        Send(newest.UserStateJson, stop);
    } catch (const SessionExpiredException&) {
        // This saver listens for the event too, so `OnEvent` shuts it down. The request is not put
        // back.
        _eventBus->DispatchSync(GameShouldRestart(RestartReason::SessionExpired));
        return;
    } catch (...) {
        QueueOperation(newest, true);
        // A failure during a requested stop does not count towards telling the player.
        if (!stop.stop_requested()) {
            NoteFailure(std::current_exception());
        }
        throw;
    }
    newest.TaskCompletion.SetResult(RequestResult::Completed);
    NoteSuccess();
}

void UserStateSaver::Send(const std::string& userState, std::stop_token stop) {
    // The state is inserted as it stands and must be valid JSON by itself: `{"coins":3}` is sent
    // as `{"player":{"coins":3}}`.
    HttpRequest request = _connectionSettings.MakeRequest(_saveUrl, R"({"player":)" + userState + "}");
    LoginUtils::AddSessionToken(request, *_playerMetaInfoProvider);
    const HttpResponse response = _http->PostAndWait(request, std::move(stop));
    if (response.StatusCode == SessionExpiredStatusCode) {
        throw SessionExpiredException();
    }
    if (!response.IsSuccess()) {
        throw RefusedSaveError(response);
    }
    // The next request carries this token. If reading it throws, the save counts as failed and is
    // sent again.
    _playerMetaInfoProvider->SetSessionToken(LoginUtils::ReadSessionToken(ParseJson(response.Body)));
}

void UserStateSaver::NoteFailure(const std::exception_ptr& failure) {
    const Duration now = _clock->Elapsed();
    if (_failedTries++ == 0) {
        _firstFailure = now;
    }
    UserStateNotSaved notice = NoticeOf(failure);
    // Failures at 100, 110, 120 and 130 seconds are enough at the fourth, since 130 - 100 reaches
    // the 30 seconds before a fifth try is made.
    const bool hasLasted = _failedTries >= TriesBeforeTelling || now - _firstFailure >= TimeBeforeTelling;
    if (!_isFailureTold && (hasLasted || !MendsByItself(notice.Why))) {
        _isFailureTold = true;
        _eventBus->DispatchSync(std::move(notice));
    }
}

void UserStateSaver::NoteSuccess() {
    _failedTries = 0;
    if (std::exchange(_isFailureTold, false)) {
        _eventBus->DispatchSync(UserStateSavedAgain());
    }
}

} // namespace Tolvane::Weyrholt::Client
