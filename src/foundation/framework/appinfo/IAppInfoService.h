#pragma once

#include <string>

namespace Tolvane::Weyrholt::Client {

/// Facts about the installed app and the device, as the backend is told them.
class IAppInfoService {
public:
    virtual ~IAppInfoService() = default;

    virtual std::string Identifier() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string BuildNumber() const = 0;
    virtual bool IsLocalBuild() const = 0;
    virtual std::string Platform() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OsVersion() const = 0;
};

} // namespace Tolvane::Weyrholt::Client
