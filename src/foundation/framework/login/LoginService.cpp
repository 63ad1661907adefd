/*
 * Logs the player in: finds or makes the secret, posts it with the app's details, checks the
 * reply, stores the identity, hands out the received data and starts saving. `Login` tracks the
 * failures that were not tracked where they arose. `_isSecretNew`, set by `GetSecret`, later
 * decides how a 401 is reported and whether a new user is tracked, so `GetSecret` must run before
 * both. The player id and the session token are guarded by one mutex.
 */
#include "foundation/framework/login/LoginService.h"

#include "foundation/framework/login/LoginUtils.h"
#include "foundation/framework/utils/TimeUtils.h"
#include "platform/core/Random.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {
namespace {

constexpr char LoginKeyCommon[] = "common";
constexpr char LoginKeyPlayer[] = "player";
constexpr char LoginKeyConfig[] = "config";
constexpr char LoginKeyPlayerData[] = "data";
constexpr int ForcedUpgradeStatusCode = 403;
constexpr int InsufficientStorageStatusCode = 507;
constexpr int UnauthorizedStatusCode = 401;

constexpr char EventLoginError[] = "login_error";
constexpr char EventParamErrorMessage[] = "error_message";
constexpr char EventParamErrorCode[] = "error_code";
constexpr char EventForcedUpgrade[] = "forced_upgrade";
constexpr char EventParamMinVersion[] = "min_version";
constexpr char EventParamCurrentVersion[] = "current_version";

// Copies the member, so the result stays good after the reply is gone. A missing member or a plain
// value, such as a text, becomes the JSON null; arrays pass as well as objects.
std::shared_ptr<const Json> ContainerAt(const Json& object, std::string_view name) {
    const Json* member = FindMember(object, name);
    return member && member->is_structured() ? std::make_shared<Json>(*member) : std::make_shared<Json>();
}

int SyncIntervalMs(const Json& commonConfig) {
    const std::int64_t seconds = MemberOr(commonConfig, "user_state_tick_interval", 0);
    // Multiplied in 64 bits and then clamped, since the result must fit an `int`: 30 seconds give
    // 30000, while 3000000 seconds would be 3000000000 ms and are cut to 2147483647. A negative
    // interval becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(seconds * 1000, 0, std::numeric_limits<int>::max()));
}

} // namespace

LoginService::LoginService(Handle<IPersistentStorage> persistentStorage, Handle<IEventBus> eventBus,
                           Handle<IAppInfoService> appInfoService, Lazy<IUserStateSaver> userStateSaver,
                           Handle<IEventTracker> eventTracker, Handle<IBackendEnvironmentUrlsProvider> urls,
                           Handle<IConnectionSettingsProvider> connection, Handle<ICredentialStore> credentials,
                           Handle<IHttpClient> http, Handle<IClock> clock)
    : _persistentStorage(std::move(persistentStorage)), _eventBus(std::move(eventBus)),
      _appInfoService(std::move(appInfoService)), _userStateSaver(std::move(userStateSaver)),
      _eventTracker(std::move(eventTracker)), _backendURLs(urls->BackendEnvironmentUrLs()),
      _connectionSettings(connection->GetConnectionSettings()), _credentials(std::move(credentials)),
      _http(std::move(http)), _clock(std::move(clock)) {}

Task<> LoginService::Login() {
    try {
        co_await LoginInternal();
    } catch (const LoginException&) {
        // Tracked where it was thrown, in `FindKeptSecret` or `FailWithErrorReply`; tracking it
        // here would count it twice.
        throw;
    } catch (const std::exception& failure) {
        Track(EventLoginError, {{EventParamErrorMessage, failure.what()}});
        throw;
    }
}

Task<> LoginService::LoginInternal() {
    // Cleared first, so that a login that fails before its data is accepted does not leave the
    // flag of an earlier one.
    _loggedIn = false;
    SetPlayerId(_persistentStorage->GetString(KEY_DM_PLAYER_ID, ""));
    const std::string secret = GetSecret();
    const HttpResponse response = co_await _http->Post(MakeRequest(secret));
    if (!response.IsSuccess()) {
        FailWithErrorReply(response);
    }

    int syncIntervalMs = 0;
    // `AcceptReply` also awaits the event's listeners, so what they throw lands here too: a
    // `ConfigError` from a feature leaves as `UnreadableLoginReplyError`. The kinds that callers
    // must tell apart are rethrown ahead of the general handler.
    try {
        syncIntervalMs = co_await AcceptReply(response.Body, secret);
    } catch (const IoError&) {
        // The device failed, not the reply.
        throw;
    } catch (const PlayerIdMismatchError&) {
        // The reply was read: it is another player's.
        throw;
    } catch (const DamagedSavedStateError&) {
        // The reply was read; what it holds of the player is damaged.
        throw;
    } catch (const std::exception& failure) {
        throw UnreadableLoginReplyError(fmt::format("The login reply could not be read: {0}", failure.what()));
    }
    _eventTracker->TrackUserLoggedIn();
    // Reached only when the dispatch has ended without an error, so a failed login does not start
    // saving.
    _userStateSaver->Start(syncIntervalMs);
}

Task<int> LoginService::AcceptReply(std::string body, std::string secret) {
    const Json reply = ParseJson(body);
    // The token, the interval and the id are all read before `AcceptPlayerId` stores anything, so
    // a reply that lacks one of them in readable form changes neither the kept identity nor the
    // session token.
    std::string token = LoginUtils::ReadSessionToken(reply);
    const int syncIntervalMs = SyncIntervalMs(MemberOf(reply, LoginKeyCommon));
    AcceptPlayerId(FromJson<std::string>(MemberOf(MemberOf(reply, LoginKeyPlayer), "id")), secret);
    SetSessionToken(std::move(token));
    _latestData = ReadLoginData(reply);
    _loggedIn = true;

    // `_latestData` and `_loggedIn` are set before this, so code that runs during the dispatch
    // already finds the new login.
    co_await _eventBus->Dispatch(_latestData);
    co_return syncIntervalMs;
}

// Looks in the credential store first, then in the persistent storage, and makes a new secret only
// when both have none. An empty secret counts as none.
std::string LoginService::GetSecret() {
    _isSecretNew = false;
    if (auto secret = FindKeptSecret(); secret && !secret->empty()) {
        return std::move(*secret);
    }
    if (std::string secret = _persistentStorage->GetString(KEY_DM_SECRET, ""); !secret.empty()) {
        // Copied to the credential store before the old entry is deleted, so if `Set` throws, the
        // secret is still in its old place.
        _credentials->Set(KEY_DM_SECRET, secret);
        _persistentStorage->DeleteKey(KEY_DM_SECRET);
        return secret;
    }
    // The new secret is not stored here. `AcceptPlayerId` stores it once the backend has answered
    // with an id, so after a failed first login the next attempt makes another one.
    _isSecretNew = true;
    return NewGuid();
}

std::optional<std::string> LoginService::FindKeptSecret() {
    try {
        return _credentials->Find(KEY_DM_SECRET);
    } catch (const DamagedFileError& damage) {
        // A new secret would not be the player's, and storing it would lose the old one for good.
        Track(EventLoginError, {{EventParamErrorMessage, damage.what()}});
        // Such as the key to the secret, which the player can put back.
        std::error_code unknown;
        // This overload puts an error into `unknown` instead of throwing, which would hide the
        // damage being reported. A file whose status cannot be found out for another reason counts
        // as damaged, not missing.
        const bool isMissing =
            std::filesystem::status(damage.File(), unknown).type() == std::filesystem::file_type::not_found;
        throw UnusableSecretException(damage.what(), damage.File().string(),
                                      isMissing ? UnusableSecretException::Cause::Missing
                                                : UnusableSecretException::Cause::Damaged);
    } catch (const KeyringSilentError& silence) {
        Track(EventLoginError, {{EventParamErrorMessage, silence.what()}});
        throw UnusableSecretException(silence.what(), _credentials->Location(),
                                      UnusableSecretException::Cause::KeyringSilent);
    }
}

HttpRequest LoginService::MakeRequest(const std::string& secret) const {
    const Json body = {{"config_version", _appInfoService->Version()}};
    HttpRequest request = _connectionSettings.MakeRequest(_backendURLs.LoginURL(), WriteJson(body));
    // Without a kept id, as at a first login, the header is left out rather than sent empty. The
    // secret is sent either way.
    if (!PlayerId().empty()) {
        request.Headers.emplace_back(LoginUtils::PlayerIdHeader, PlayerId());
    }
    request.Headers.emplace_back("app_build_number", _appInfoService->BuildNumber());
    request.Headers.emplace_back("app_version", _appInfoService->Version());
    request.Headers.emplace_back("platform", _appInfoService->Platform());
    request.Headers.emplace_back("device_model", _appInfoService->DeviceModel());
    request.Headers.emplace_back("tl_player_pwd", secret);
    return request;
}

void LoginService::FailWithErrorReply(const HttpResponse& response) {
    // Only the body of a 403 is parsed. For other statuses `upgrade` is null, and so it is for a
    // 403 whose body is the JSON null; both go on to the general handling below.
    const Json upgrade = response.StatusCode == ForcedUpgradeStatusCode ? ParseJson(response.Body) : Json();
    if (!upgrade.is_null()) {
        const auto minVersion = MemberOr<std::optional<std::string>>(upgrade, "min_version");
        const auto storeUrl = MemberOr<std::string>(upgrade, "store");
        Track(EventForcedUpgrade,
              {{EventParamMinVersion, minVersion}, {EventParamCurrentVersion, _appInfoService->Version()}});
        throw ForcedUpgradeException("Current version is not supported.", minVersion.value_or(""), storeUrl);
    }
    Track(EventLoginError,
          {{EventParamErrorCode, std::to_string(response.StatusCode)}, {EventParamErrorMessage, response.Body}});
    const std::string message = fmt::format("Login error ({0}): {1}", response.StatusCode, response.ReasonPhrase);
    if (response.StatusCode == InsufficientStorageStatusCode) {
        throw NoRoomToLogInException(message);
    }
    // The id was kept but its secret was not found, so the backend has refused one that
    // `GetSecret` just made up. This must come before the plain 401 case, which would report an
    // unknown device instead. A 401 without a kept id, or with a kept secret, goes there.
    if (response.StatusCode == UnauthorizedStatusCode && _isSecretNew && !PlayerId().empty()) {
        throw UnusableSecretException(message + ", since the secret of player " + PlayerId() + " is missing",
                                      _credentials->Location(), UnusableSecretException::Cause::Missing);
    }
    if (response.StatusCode == UnauthorizedStatusCode) {
        throw UnknownDeviceException(message);
    }
    throw LoginException(message);
}

// When the received id equals the stored one, neither branch runs and nothing is written.
void LoginService::AcceptPlayerId(const std::string& receivedId, const std::string& secret) {
    if (const std::string storedId = PlayerId(); storedId.empty()) {
        // The secret goes first: an id without its secret would lock the player out for good.
        _credentials->Set(KEY_DM_SECRET, secret);
        _persistentStorage->SetString(KEY_DM_PLAYER_ID, receivedId);
        SetPlayerId(receivedId);
        // A secret that the device kept names a player who was here before, though their id was lost with the settings.
        if (_isSecretNew) {
            _eventTracker->TrackNewUser(receivedId);
        }
    } else if (storedId != receivedId) {
        throw PlayerIdMismatchError("Stored player id was " + storedId + " but backend response player id is " +
                                    receivedId + "!");
    }
}

LoginDataEvent LoginService::ReadLoginData(const Json& reply) const {
    // `PlayerId()` gives the id that `AcceptPlayerId` has confirmed or just set, so this must run
    // after it. `SessionId` is left empty.
    LoginDataEvent data{.ConfigData = ContainerAt(reply, LoginKeyConfig),
                        .PlayerData = ContainerAt(MemberOf(reply, LoginKeyPlayer), LoginKeyPlayerData),
                        .PlayerId = PlayerId()};
    data.OccurredOn = TimeUtils::ToUnixSeconds(_clock->UtcNow());
    return data;
}

void LoginService::Track(const std::string& eventName, ExtraData extraData) {
    _eventTracker->TrackEvent(eventName, &extraData);
}

// Returns a copy made under the lock, since a reference would be read after the lock is released,
// when another thread may be replacing the id.
std::string LoginService::PlayerId() const {
    const std::scoped_lock lock(_mutex);
    return _playerId;
}

void LoginService::SetPlayerId(std::string playerId) {
    const std::scoped_lock lock(_mutex);
    _playerId = std::move(playerId);
}

// Locks on its own, so calling this and `PlayerId` one after the other is not a single snapshot: a
// login may change the values in between.
std::string LoginService::SessionToken() const {
    const std::scoped_lock lock(_mutex);
    return _sessionToken;
}

void LoginService::SetSessionToken(std::string token) {
    const std::scoped_lock lock(_mutex);
    _sessionToken = std::move(token);
}

} // namespace Tolvane::Weyrholt::Client
