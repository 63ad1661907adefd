#pragma once

#include "foundation/framework/attribution/AdjutorUAManager.h"
#include "foundation/framework/installers/TLInstaller.h"
#include "foundation/framework/login/BackendSettings.h"

namespace Tolvane::Weyrholt::Client {

/// The core module: app facts, storage, restarting, tracking and the review prompt.
class InternalInstaller final : public BaseTLInstaller {
public:
    /// Another module adds a tracker by binding it under this id.
    static constexpr char ExtraEventTracker[] = "ExtraEventTracker";

    void Install(Container& container) override;
};

/// The backend that the host was told to use, or has started itself. It stands for the server of every environment.
struct BackendAddress final : Object {
    explicit BackendAddress(std::string serverName) : ServerName(std::move(serverName)) {}

    std::string ServerName;
};

/// Binds the backend environments.
class BackendSettingsInstaller final : public BaseTLInstaller {
public:
    static void Describe(TypeBuilder<BackendSettingsInstaller>& type);

    void Install(Container& container) override;

private:
    OrderedMap<std::string, BackendEnvironmentURLs> _backendEnvironments;
};

/// Binds the login and the saver, for one of the environments.
class LoginInstaller final : public BaseTLInstaller, public IConnectionSettingsProvider {
public:
    static void Describe(TypeBuilder<LoginInstaller>& type);

    void Install(Container& container) override;
    const ConnectionSettings& GetConnectionSettings() const override { return _connectionSettings; }

private:
    std::string _selectedEnvironment = BackendEnvironments::Production;
    ConnectionSettings _connectionSettings;
};

class CrashReporterInstaller final : public BaseTLInstaller {
public:
    void Install(Container& container) override;
};

/// Binds the attribution manager and its tracker.
class UAManagerInstaller final : public BaseTLInstaller {
public:
    static void Describe(TypeBuilder<UAManagerInstaller>& type);

    void Install(Container& container) override;
    int Priority() const override { return 10; }

private:
    AdjutorSettings _adjutorConfig;
};

void RegisterFrameworkInstallerTypes(TypeRegistry& types);

} // namespace Tolvane::Weyrholt::Client
