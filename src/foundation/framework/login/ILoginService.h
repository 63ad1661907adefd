#pragma once

#include "foundation/Namespaces.h"
#include "platform/json/Json.h"
#include "platform/tasks/Task.h"

namespace Tolvane::Weyrholt::Client {

/// What the last successful login brought, for a service that is created too late to hear `LoginDataEvent`.
class ILoginDataProvider {
public:
    virtual ~ILoginDataProvider() = default;

    virtual bool LoggedIn() const = 0;
    /// Null before the login; good until the next one.
    virtual const Json& LatestConfigData() const = 0;
    virtual const Json& LatestPlayerData() const = 0;
};

class ILoginService : public ILoginDataProvider {
public:
    /// Ends once every feature has its data and saving has started. A failure has been tracked when it gets here.
    virtual Task<> Login() = 0;
};

/// The backend turned the login down.
class LoginException : public Error {
public:
    using Error::Error;
};

/// The backend answered the login with something that the game could not read or use: damaged JSON, a missing value, a
/// value of the wrong kind or out of range. The player's state is left as it was.
class UnreadableLoginReplyError : public FormatError {
public:
    using FormatError::FormatError;
};

/// The backend answered for another player than the one whose id this device keeps. Nothing was stored.
class PlayerIdMismatchError : public Error {
public:
    using Error::Error;
};

/// A part of the saved state that the login brought is of a kind that the game never saves, such as a text where an
/// object belongs. The game opens none of the state, so nothing is saved over it.
class DamagedSavedStateError : public FormatError {
public:
    DamagedSavedStateError(std::string key, std::string_view kind)
        : FormatError("The saved state's part " + key + " is a " + std::string(kind) + ", not an object or array"),
          Key(std::move(key)) {}
    /// What lies inside the part is of the wrong kind, or breaks a rule of its feature.
    DamagedSavedStateError(std::string key, const std::exception& cause)
        : FormatError("The saved state's part " + key + " cannot be read: " + cause.what()), Key(std::move(key)) {}

    /// The name of the part, such as "InventoryServiceUserData".
    std::string Key;
};

/// The backend had no room to store what the login needed, most likely because the disk is full.
class NoRoomToLogInException : public LoginException {
public:
    using LoginException::LoginException;
};

/// The backend did not recognise this device's player and secret.
class UnknownDeviceException : public LoginException {
public:
    using LoginException::LoginException;
};

/// The secret that identifies the player could not be read, or is gone while the player's id is still kept, so the
/// backend cannot know the player. Nothing was changed, so the secret can still be put back.
class UnusableSecretException : public LoginException {
public:
    enum class Cause {
        Damaged,
        Missing,
        /// The keyring that keeps the key to the secret did not hand it out.
        KeyringSilent
    };

    UnusableSecretException(const std::string& message, std::string location, Cause cause)
        : LoginException(message), Location(std::move(location)), Why(cause) {}

    /// Where the secret lies, or belongs.
    std::string Location;
    Cause Why;
};

/// The backend no longer serves this version of the client.
class ForcedUpgradeException : public LoginException {
public:
    ForcedUpgradeException(const std::string& message, std::string requiredVersion, std::string storeUrl)
        : LoginException(message), RequiredVersion(std::move(requiredVersion)), StoreUrl(std::move(storeUrl)) {}

    std::string RequiredVersion;
    std::string StoreUrl;
};

} // namespace Tolvane::Weyrholt::Client
