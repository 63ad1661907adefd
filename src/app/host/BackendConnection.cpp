#include "app/host/BackendConnection.h"

#include "app/installers/FrameworkInstallers.h"
#include "backend/LocalBackend.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/device/CredentialStore.h"
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

namespace Duskmere {
namespace {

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

void BindClient(Container& services, const std::string& address, const std::filesystem::path& caFile) {
    services.BindInstance(std::make_shared<BackendAddress>(address));
    services.BindFactory<HttpClient>([caFile](Container&) { return std::make_shared<HttpClient>(caFile); })
        .As<IHttpClient>();
}

} // namespace

void ConnectToBackend(Container& services, const BackendConnectionOptions& options) {
    if (!options.Address.empty()) {
        BindClient(services, options.Address, options.CaFile);
        return;
    }
    std::shared_ptr<EmbeddedBackend> backend;
    try {
        backend = std::make_shared<EmbeddedBackend>(Backend::BackendOptions{
            .DataFolder = options.ProfileFolder / "backend",
            .ContentFolder = options.ContentFolder,
            // A secret is kept only once the backend took the player in, so their saved game was made.
            .HasDatabase = std::filesystem::exists(EncryptedCredentialStore::FileIn(options.ProfileFolder))});
    } catch (const DamagedFileError& damage) {
        // The game still opens, to tell the player; nothing writes to the saved game.
        Log::Error(fmt::format("The local backend cannot start: {}", damage.what()));
        services.BindInstance(std::make_shared<BackendAddress>("127.0.0.1"));
        services.BindInstance(std::make_shared<UnopenedBackend>(UnopenedSavedGameError(damage))).As<IHttpClient>();
        return;
    }
    services.BindInstance(backend);
    BindClient(services, backend->Address(), backend->CertificateFile());
}

} // namespace Duskmere
