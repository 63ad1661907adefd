#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/device/Files.h"

#include <filesystem>
#include <string>
#include <vector>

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

/// The local backend could not start on the saved game, or found it damaged, gone or read-only while it served, so the
/// requests to it fail with this, and the game tells the player what failed and where. The saved game is left as it
/// was.
class UnopenedSavedGameError final : public Platform::DamagedFileError {
public:
    /// A file of the saved game that is damaged, missing or read-only.
    explicit UnopenedSavedGameError(const Platform::DamagedFileError& damage) : DamagedFileError(damage) {}
    /// Any other failure, whose words name the file, such as a database that another program holds. `File()` is empty.
    explicit UnopenedSavedGameError(const std::exception& failure);

    /// What failed, in its own words, for a failure that is no damage of one file.
    const std::string& Cause() const { return _cause; }

private:
    std::string _cause;
};

/// The faults for which the local backend refused the content it was to serve, as "file:line: what" with the file
/// under the content folder. Empty when the content is sound, or the backend runs elsewhere.
class ContentDamage final : public Object {
public:
    explicit ContentDamage(std::vector<std::string> faults) : Faults(std::move(faults)) {}

    const std::vector<std::string> Faults;
};

/// Binds `IHttpClient`, the backend's address and `ContentDamage` in the root context. A local backend serves until
/// that context goes; one that refuses its content is not started, and each fault is logged.
void ConnectToBackend(Container& services, const BackendConnectionOptions& options);

} // namespace Duskmere
