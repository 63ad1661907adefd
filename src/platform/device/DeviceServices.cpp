/*
 * Makes the profile folder, then builds the device services on it and binds each to the container
 * under its interface. The folder comes first because the services are given paths in it.
 */
#include "platform/device/DeviceServices.h"

#include "platform/container/Container.h"
#include "platform/core/Errors.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/SettingsStore.h"
#include "platform/services/StandIns.h"

#include <fmt/format.h>

namespace Platform {

void BindDeviceServices(Container& services, const DeviceOptions& options) {
    using std::make_shared;
    const std::filesystem::path& folder = options.ProfileFolder;
    // `create_directories` returns false both on failure and when the folder is already there, so
    // only the error code tells the two apart.
    if (std::error_code error; !create_directories(folder, error) && error) {
        throw IoError(fmt::format("Could not make the profile folder {}: {}", folder.string(), error.message()));
    }
    // With a null keyring, the credential store keeps its key in a file instead, so the profile
    // does not depend on the desktop session.
    const auto keyring = options.UseKeyring ? make_shared<DesktopKeyring>() : nullptr;

    services.BindInstance(make_shared<DesktopDevice>(options.AppIdentifier, options.AppVersion, folder)).As<IDevice>();
    services.BindInstance(make_shared<FileSettingsStore>(folder / "settings.json")).As<ISettingsStore>();
    services.BindInstance(make_shared<EncryptedCredentialStore>(folder, keyring)).As<ICredentialStore>();
    services.BindInstance(make_shared<AttributionStandIn>(folder / "attribution.log")).As<IAttributionSdk>();
    services.BindInstance(make_shared<CrashStandIn>(folder / "crash-reports.log")).As<ICrashSdk>();
    services.BindInstance(make_shared<StoreReviewStandIn>(folder / "store-reviews.log")).As<IStoreReview>();
}

} // namespace Platform
