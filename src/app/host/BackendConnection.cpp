#include "app/host/BackendConnection.h"

#include "app/installers/FrameworkInstallers.h"
#include "backend/LocalBackend.h"
#include "foundation/game/config/ConfigDescription.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/device/CredentialStore.h"
#include "platform/json/TableRules.h"
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

namespace Duskmere {
namespace {

constexpr int InternalErrorStatusCode = 500;

struct EmbeddedBackend final : Object, Backend::LocalBackend {
    using LocalBackend::LocalBackend;
};

/// Answers every request in place of a local backend that could not start on the saved game.
class UnopenedBackend final : public Object, public IHttpClient {
public:
    explicit UnopenedBackend(UnopenedSavedGameError damage) : _damage(std::move(damage)) {}

    Task<HttpResponse> Post(HttpRequest request) override { co_return PostAndWait(request, {}); }
    HttpResponse PostAndWait(const HttpRequest&, std::stop_token) override { throw _damage; }
    bool IsBusy() const override { return false; }

private:
    UnopenedSavedGameError _damage;
};

/// Carries requests to the backend inside the game, which knows more of its failures than its replies say: a saved game
/// that it found damaged while it served fails the request as one that it could not open, with the file.
class EmbeddedBackendClient final : public Object, public IHttpClient {
public:
    EmbeddedBackendClient(std::shared_ptr<const EmbeddedBackend> backend, std::shared_ptr<HttpClient> client)
        : _backend(std::move(backend)), _client(std::move(client)) {}

    Task<HttpResponse> Post(HttpRequest request) override { co_return Checked(co_await _client->Post(request)); }
    HttpResponse PostAndWait(const HttpRequest& request, std::stop_token stop) override {
        return Checked(_client->PostAndWait(request, std::move(stop)));
    }
    bool IsBusy() const override { return _client->IsBusy(); }

private:
    HttpResponse Checked(HttpResponse response) const {
        if (response.StatusCode == InternalErrorStatusCode) {
            if (auto damage = _backend->Damage()) {
                throw UnopenedSavedGameError(*damage);
            }
        }
        return response;
    }

    std::shared_ptr<const EmbeddedBackend> _backend;
    std::shared_ptr<HttpClient> _client;
};

/// The game still opens, to tell the player; nothing writes to the saved game.
void BindUnopened(Container& services, UnopenedSavedGameError failure) {
    Log::Error(fmt::format("The local backend cannot start: {}", failure.what()));
    services.BindInstance(std::make_shared<ContentDamage>(std::vector<std::string>{}));
    services.BindInstance(std::make_shared<BackendAddress>("127.0.0.1"));
    services.BindInstance(std::make_shared<UnopenedBackend>(std::move(failure))).As<IHttpClient>();
}

void BindClient(Container& services, const std::string& address, const std::filesystem::path& caFile) {
    services.BindInstance(std::make_shared<BackendAddress>(address));
    services.BindFactory<HttpClient>([caFile](Container&) { return std::make_shared<HttpClient>(caFile); })
        .As<IHttpClient>();
}

/// A path under the content folder says enough to its author, and nothing of the player's machine.
std::string Shown(const TableFault& fault, const std::filesystem::path& contentFolder) {
    const std::filesystem::path relative = std::filesystem::path(fault.File).lexically_relative(contentFolder);
    const bool isInside = !relative.empty() && *relative.begin() != "..";
    return TableFault{.File = isInside ? relative.string() : fault.File, .Line = fault.Line, .What = fault.What}.Text();
}

std::vector<std::string> Report(const ContentFaultsError& refusal, const std::filesystem::path& contentFolder) {
    Log::Error(Format("The local backend refused its content, with {0} fault(s)", refusal.Faults().size()));
    std::vector<std::string> faults;
    for (const TableFault& fault : refusal.Faults()) {
        Log::Error(fault.Text());
        faults.push_back(Shown(fault, contentFolder));
    }
    return faults;
}

} // namespace

UnopenedSavedGameError::UnopenedSavedGameError(const std::exception& failure)
    : DamagedFileError({}, failure.what()), _cause(failure.what()) {}

void ConnectToBackend(Container& services, const BackendConnectionOptions& options) {
    if (!options.Address.empty()) {
        services.BindInstance(std::make_shared<ContentDamage>(std::vector<std::string>{}));
        BindClient(services, options.Address, options.CaFile);
        return;
    }
    std::shared_ptr<EmbeddedBackend> backend;
    try {
        backend = std::make_shared<EmbeddedBackend>(Backend::BackendOptions{
            .DataFolder = options.ProfileFolder / "backend",
            .ContentFolder = options.ContentFolder,
            .ContentRules = std::make_shared<const TableRules>(DescribeConfiguration()),
            // A secret is kept only once the backend took the player in, so their saved game was made.
            .HasDatabase = std::filesystem::exists(EncryptedCredentialStore::FileIn(options.ProfileFolder))});
    } catch (const ContentFaultsError& refusal) {
        services.BindInstance(std::make_shared<ContentDamage>(Report(refusal, options.ContentFolder)));
        // Nothing listens there; the splash says why before anything would ask.
        BindClient(services, "127.0.0.1:0", {});
        return;
    } catch (const DamagedFileError& damage) {
        BindUnopened(services, UnopenedSavedGameError(damage));
        return;
    } catch (const std::exception& failure) {
        BindUnopened(services, UnopenedSavedGameError(failure));
        return;
    }
    services.BindInstance(backend);
    services.BindInstance(std::make_shared<ContentDamage>(std::vector<std::string>{}));
    services.BindInstance(std::make_shared<BackendAddress>(backend->Address()));
    services
        .BindFactory<EmbeddedBackendClient>([backend](Container&) {
            return std::make_shared<EmbeddedBackendClient>(backend,
                                                           std::make_shared<HttpClient>(backend->CertificateFile()));
        })
        .As<IHttpClient>();
}

} // namespace Duskmere
