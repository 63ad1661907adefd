#pragma once

#include <optional>
#include <string>

namespace Tolvane::Weyrholt::Client {

/// Who is playing, and in which session. Any thread may use it.
class IPlayerMetaInfoProvider {
public:
    virtual ~IPlayerMetaInfoProvider() = default;

    virtual bool LoggedIn() const = 0;
    virtual std::optional<std::string> SessionId() const = 0;
    /// These two are empty before the first login.
    virtual std::string PlayerId() const = 0;
    virtual std::string SessionToken() const = 0;
    virtual void SetSessionToken(std::string token) = 0;
};

} // namespace Tolvane::Weyrholt::Client
