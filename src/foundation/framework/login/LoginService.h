#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/analytics/IEventTracker.h"
#include "foundation/framework/appinfo/IAppInfoService.h"
#include "foundation/framework/login/BackendSettings.h"
#include "foundation/framework/login/ILoginService.h"
#include "foundation/framework/login/IPlayerMetaInfoProvider.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "foundation/framework/storage/IPersistentStorage.h"
#include "foundation/framework/userstate/IUserStateSaver.h"
#include "platform/container/Injected.h"
#include "platform/core/Clock.h"
#include "platform/device/CredentialStore.h"
#include "platform/net/IHttpClient.h"

namespace Tolvane::Weyrholt::Client {

/// Opens the session with the backend. It proves who the player is with an id and a secret that the device keeps, hands
/// the reply's configuration and saved state to every feature, and then starts the saving of that state.
class LoginService final : public Object, public ILoginService, public IPlayerMetaInfoProvider {
public:
    static constexpr char KEY_DM_PLAYER_ID[] = "weyrholt.player_id";
    static constexpr char KEY_DM_SECRET[] = "weyrholt.secret";

    LoginService(Handle<IPersistentStorage> persistentStorage, Handle<IEventBus> eventBus,
                 Handle<IAppInfoService> appInfoService, Lazy<IUserStateSaver> userStateSaver,
                 Handle<IEventTracker> eventTracker, Handle<IBackendEnvironmentUrlsProvider> urls,
                 Handle<IConnectionSettingsProvider> connection, Handle<ICredentialStore> credentials,
                 Handle<IHttpClient> http, Handle<IClock> clock);

    Task<> Login() override;

    bool LoggedIn() const override { return _loggedIn; }
    const Json& LatestConfigData() const override { return *_latestData.ConfigData; }
    const Json& LatestPlayerData() const override { return *_latestData.PlayerData; }

    /// The backend names no sessions.
    std::optional<std::string> SessionId() const override { return std::nullopt; }
    std::string PlayerId() const override;
    std::string SessionToken() const override;
    void SetSessionToken(std::string token) override;

private:
    Task<> LoginInternal();
    std::string GetSecret();
    std::optional<std::string> FindKeptSecret();
    HttpRequest MakeRequest(const std::string& secret) const;
    [[noreturn]] void FailWithErrorReply(const HttpResponse& response);
    /// Hands the reply to every feature; gives the interval between saves that it asks for.
    Task<int> AcceptReply(std::string body, std::string secret);
    void AcceptPlayerId(const std::string& receivedId, const std::string& secret);
    LoginDataEvent ReadLoginData(const Json& reply) const;
    void SetPlayerId(std::string playerId);
    void Track(const std::string& eventName, ExtraData extraData);

    Handle<IPersistentStorage> _persistentStorage;
    Handle<IEventBus> _eventBus;
    Handle<IAppInfoService> _appInfoService;
    Lazy<IUserStateSaver> _userStateSaver;
    Handle<IEventTracker> _eventTracker;
    BackendEnvironmentURLs _backendURLs;
    ConnectionSettings _connectionSettings;
    Handle<ICredentialStore> _credentials;
    Handle<IHttpClient> _http;
    Handle<IClock> _clock;
    /// Whether the last login sent a secret made for it, because none was kept.
    bool _isSecretNew = false;

    LoginDataEvent _latestData;
    std::atomic<bool> _loggedIn = false;

    /// Guards what the senders' workers share.
    mutable std::mutex _mutex;
    std::string _playerId;
    std::string _sessionToken;
};

} // namespace Tolvane::Weyrholt::Client
