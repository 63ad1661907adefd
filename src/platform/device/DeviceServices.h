#pragma once

#include <filesystem>
#include <string>

namespace Platform {

class Container;

struct DeviceOptions {
    std::string AppIdentifier;
    std::string AppVersion;
    /// Where everything that lasts is kept. It is made when missing.
    std::filesystem::path ProfileFolder;
    /// Off for a profile that the user chose, which should hold all it needs wherever it is taken.
    bool UseKeyring = false;
};

/// Binds `IDevice`, `ISettingsStore` and `ICredentialStore`, and the stand-ins for `IAttributionSdk`, `ICrashSdk` and
/// `IStoreReview`.
void BindDeviceServices(Container& services, const DeviceOptions& options);

} // namespace Platform
