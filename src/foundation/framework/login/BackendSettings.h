#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/net/HttpMessages.h"
#include "platform/reflection/Describe.h"

namespace Tolvane::Weyrholt::Client {

/// The servers of one backend environment, each as HOST or HOST:PORT.
struct BackendEnvironmentURLs {
    std::string ConfigServerName;
    std::string BackendServerName;

    static void Describe(TypeBuilder<BackendEnvironmentURLs>& type);

    std::string LoginURL() const;
    std::string SaveURL() const;
    std::string GameEventURL() const;
    std::string UploadGameConfigURL() const;
    std::string UploadInternalConfigURL() const;
    std::string UploadDefaultUserStateURL() const;
};

/// The backend environments by name.
struct BackendEnvironments final : Object {
    static constexpr char Production[] = "production";
    static constexpr char QA[] = "qa";

    OrderedMap<std::string, BackendEnvironmentURLs> ByName{{QA, {}}, {Production, {}}};
};

class IBackendEnvironmentUrlsProvider {
public:
    virtual ~IBackendEnvironmentUrlsProvider() = default;
    virtual const BackendEnvironmentURLs& BackendEnvironmentUrLs() const = 0;
};

/// Holds the selected environment.
class BackendEnvirontmentUrlsProvider final : public Object, public IBackendEnvironmentUrlsProvider {
public:
    explicit BackendEnvirontmentUrlsProvider(BackendEnvironmentURLs urls) : _urls(std::move(urls)) {}

    const BackendEnvironmentURLs& BackendEnvironmentUrLs() const override { return _urls; }

private:
    BackendEnvironmentURLs _urls;
};

/// How every request to the backend is sent.
struct ConnectionSettings {
    int MaxRetries = 2;
    int TimeoutInSeconds = 60;
    int ConnectionTimeoutInSeconds = 20;

    static void Describe(TypeBuilder<ConnectionSettings>& type);

    /// A request with these settings, whose first header says that the body is JSON.
    HttpRequest MakeRequest(std::string url, std::string json) const;
};

class IConnectionSettingsProvider {
public:
    virtual ~IConnectionSettingsProvider() = default;
    virtual const ConnectionSettings& GetConnectionSettings() const = 0;
};

} // namespace Tolvane::Weyrholt::Client
