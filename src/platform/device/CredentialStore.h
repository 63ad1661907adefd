#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/device/Keyring.h"
#include "platform/json/Json.h"

#include <filesystem>

namespace Platform {

/// The keyring that keeps the key to the secrets did not hand it out: it is locked, does not answer, or lost the key.
/// The secrets themselves are not damaged.
class KeyringSilentError final : public IoError {
public:
    using IoError::IoError;
};

/// Keeps short secrets by name, encrypted at rest, across launches. For the main thread.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    virtual std::optional<std::string> Find(const std::string& name) = 0;
    virtual void Set(const std::string& name, const std::string& secret) = 0;
    /// Where the secrets lie, for the player to be told when they are lost.
    virtual std::string Location() const = 0;
};

/// Encrypts the secrets under a random key, made at the first write. The keyring holds that key if there is one and
/// it answers then, else a file that only the owner can read; the store remembers which. When the key or the store
/// cannot be read, every operation throws `DamagedFileError`, or `KeyringSilentError`: passing for empty would cost the
/// player their account.
class EncryptedCredentialStore final : public Object, public ICredentialStore {
public:
    /// The keyring may be null.
    EncryptedCredentialStore(const std::filesystem::path& folder, std::shared_ptr<IKeyring> keyring);

    /// Where the secrets lie in the folder; there from the first secret stored on.
    static std::filesystem::path FileIn(const std::filesystem::path& folder) { return folder / "credentials.json"; }

    std::optional<std::string> Find(const std::string& name) override;
    void Set(const std::string& name, const std::string& secret) override;
    std::string Location() const override { return _file.string(); }

private:
    struct Vault {
        std::string Key;
        /// Absent when the key is in the file.
        std::optional<std::string> KeyringEntry;
        Json Secrets = Json::object();
    };

    std::optional<Vault> Open() const;
    Vault Unlock(const Json& stored) const;
    std::string ReadKey(const std::optional<std::string>& keyringEntry) const;
    Vault Create() const;
    void Save(const Vault& vault) const;

    std::filesystem::path _file;
    std::filesystem::path _keyFile;
    std::shared_ptr<IKeyring> _keyring;
};

} // namespace Platform
