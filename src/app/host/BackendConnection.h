#pragma once

#include "foundation/Namespaces.h"
#include "platform/device/Files.h"

#include <filesystem>
#include <string>

namespace Platform {
class Container;
}

namespace Duskmere {

struct BackendConnectionOptions {
    /// HOST:PORT of a backend that runs elsewhere. When empty, the local one is started inside this process.
    std::string Address;
    /// The certificates to trust for that backend, as a PEM file; empty for the system's.
    std::filesystem::path CaFile;
    std::filesystem::path ProfileFolder;
    std::filesystem::path ContentFolder;
};

/// The local backend could not open the saved game, so every request to it fails with this, and the login tells the
/// player what is damaged and where it lies. The saved game is left as it was.
class UnopenedSavedGameError final : public Platform::DamagedFileError {
public:
    explicit UnopenedSavedGameError(const DamagedFileError& damage) : DamagedFileError(damage) {}
};

/// Binds `IHttpClient` and the backend's address in the root context. A local backend serves until that context goes.
void ConnectToBackend(Container& services, const BackendConnectionOptions& options);

} // namespace Duskmere
