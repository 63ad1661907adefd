#include "app/host/BackendConnection.h"

#include "app/installers/FrameworkInstallers.h"
#include "backend/LocalBackend.h"
#include "foundation/game/config/ConfigDescription.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/json/TableRules.h"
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

void ConnectToBackend(Container& services, const BackendConnectionOptions& options) {
    if (!options.Address.empty()) {
        services.BindInstance(std::make_shared<ContentDamage>(std::vector<std::string>{}));
        BindClient(services, options.Address, options.CaFile);
        return;
    }
    try {
        const auto backend = std::make_shared<EmbeddedBackend>(
            Backend::BackendOptions{.DataFolder = options.ProfileFolder / "backend",
                                    .ContentFolder = options.ContentFolder,
                                    .ContentRules = std::make_shared<const TableRules>(DescribeConfiguration())});
        services.BindInstance(backend);
        services.BindInstance(std::make_shared<ContentDamage>(std::vector<std::string>{}));
        BindClient(services, backend->Address(), backend->CertificateFile());
    } catch (const ContentFaultsError& refusal) {
        services.BindInstance(std::make_shared<ContentDamage>(Report(refusal, options.ContentFolder)));
        // Nothing listens there; the splash says why before anything would ask.
        BindClient(services, "127.0.0.1:0", {});
    }
}

} // namespace Duskmere
