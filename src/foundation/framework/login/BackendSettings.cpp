/*
 * Builds the addresses of the backend's endpoints and the requests that go to them, from settings
 * whose fields are described for reflection. Uploads of configuration and default state go to the
 * config server; login, saving and game events go to the backend server.
 */
#include "foundation/framework/login/BackendSettings.h"

#include "platform/reflection/TypeBuilder.h"

namespace Tolvane::Weyrholt::Client {
namespace {

std::string Address(const std::string& serverName, const char* path) {
    return "https://" + serverName + path;
}

} // namespace

void BackendEnvironmentURLs::Describe(TypeBuilder<BackendEnvironmentURLs>& type) {
    type.Fields<&BackendEnvironmentURLs::ConfigServerName, &BackendEnvironmentURLs::BackendServerName>();
}

std::string BackendEnvironmentURLs::LoginURL() const {
    return Address(BackendServerName, "/login");
}

std::string BackendEnvironmentURLs::SaveURL() const {
    return Address(BackendServerName, "/sync");
}

std::string BackendEnvironmentURLs::GameEventURL() const {
    return Address(BackendServerName, "/game-event/send");
}

std::string BackendEnvironmentURLs::UploadGameConfigURL() const {
    return Address(ConfigServerName, "/config/game-config/create");
}

std::string BackendEnvironmentURLs::UploadInternalConfigURL() const {
    return Address(ConfigServerName, "/config/internal-config/create");
}

std::string BackendEnvironmentURLs::UploadDefaultUserStateURL() const {
    return Address(ConfigServerName, "/config/default-user-state/create");
}

void ConnectionSettings::Describe(TypeBuilder<ConnectionSettings>& type) {
    type.Fields<&ConnectionSettings::MaxRetries, &ConnectionSettings::TimeoutInSeconds,
                &ConnectionSettings::ConnectionTimeoutInSeconds>();
}

// Both strings are taken by value and moved on, so a caller can hand over temporaries. The
// timeouts are whole seconds: the defaults give 60 for the request and 20 for connecting.
HttpRequest ConnectionSettings::MakeRequest(std::string url, std::string json) const {
    return {.Url = std::move(url),
            .Headers = {{"Content-Type", "application/json; charset=UTF-8"}},
            .Body = std::move(json),
            .MaxRetries = MaxRetries,
            .Timeout = std::chrono::seconds(TimeoutInSeconds),
            .ConnectTimeout = std::chrono::seconds(ConnectionTimeoutInSeconds)};
}

} // namespace Tolvane::Weyrholt::Client
