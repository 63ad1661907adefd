#include "app/host/BackendConnection.h"

#include "app/installers/FrameworkInstallers.h"
#include "backend/LocalBackend.h"
#include "platform/container/Container.h"
#include "platform/net/HttpClient.h"

namespace Duskmere {
namespace {

struct EmbeddedBackend final : Object, Backend::LocalBackend {
    using LocalBackend::LocalBackend;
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
    const auto backend = std::make_shared<EmbeddedBackend>(Backend::BackendOptions{
        .DataFolder = options.ProfileFolder / "backend", .ContentFolder = options.ContentFolder});
    services.BindInstance(backend);
    BindClient(services, backend->Address(), backend->CertificateFile());
}

} // namespace Duskmere
