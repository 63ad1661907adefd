/*
 * Answers from a copy of the device's facts made at construction, so the device itself is not
 * kept. Only the build number takes work, as it is read when first asked for, and the check for a
 * local build goes through it too.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "foundation/framework/appinfo/IAppInfoService.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/IDevice.h"

namespace Tolvane::Weyrholt::Client {

/// Takes the facts from the device, and the build number from the manifest that a build server puts among the assets.
class EngineAppInfoService final : public Object, public IAppInfoService {
public:
    // Both the answer when there is no manifest and the mark that `IsLocalBuild` compares with.
    static constexpr char LocalBuild[] = "LOCALBUILD";
    static constexpr char BuildManifest[] = "EngineCloudBuildManifest.json";
    static constexpr char BuildNumberKey[] = "buildNumber";

    EngineAppInfoService(Handle<IDevice> device, Handle<AssetLibrary> assets)
        : _facts(device->Facts()), _assets(std::move(assets)) {}

    std::string Identifier() const override { return _facts.AppIdentifier; }
    std::string Version() const override { return _facts.AppVersion; }
    std::string BuildNumber() const override;
    bool IsLocalBuild() const override { return BuildNumber() == LocalBuild; }
    std::string Platform() const override { return _facts.PlatformName; }
    std::string DeviceModel() const override { return _facts.DeviceModel; }
    std::string OsVersion() const override { return _facts.OperatingSystem; }

private:
    DeviceFacts _facts;
    Handle<AssetLibrary> _assets;
    // Empty until the first call of `BuildNumber`, which is const and fills it all the same.
    mutable std::optional<std::string> _buildNumber;
};

} // namespace Tolvane::Weyrholt::Client
