/*
 * Looks up the build number at the first call and keeps it, so later calls need no assets; without
 * a manifest it is `LocalBuild`.
 */
#include "foundation/framework/appinfo/EngineAppInfoService.h"

#include "platform/json/JsonConvert.h"

namespace Tolvane::Weyrholt::Client {

std::string EngineAppInfoService::BuildNumber() const {
    if (!_buildNumber) {
        const auto manifest = _assets->ReadText(BuildManifest);
        _buildNumber = manifest ? FromJson<std::string>(MemberOf(ParseJson(*manifest), BuildNumberKey)) : LocalBuild;
    }
    return *_buildNumber;
}

} // namespace Tolvane::Weyrholt::Client
