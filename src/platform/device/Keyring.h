#pragma once

#include <optional>
#include <string>

namespace Platform {

/// The desktop's store for small secrets.
class IKeyring {
public:
    virtual ~IKeyring() = default;

    /// False when no keyring answers or it refuses.
    virtual bool TryStore(const std::string& name, const std::string& secret) = 0;
    /// Absent when the keyring does not hand the secret out, whatever the reason.
    virtual std::optional<std::string> TryLookUp(const std::string& name) = 0;
};

/// The Secret Service of the user's session.
class DesktopKeyring final : public IKeyring {
public:
    bool TryStore(const std::string& name, const std::string& secret) override;
    std::optional<std::string> TryLookUp(const std::string& name) override;
};

} // namespace Platform
