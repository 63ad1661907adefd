/*
 * Keeps named secrets in one encrypted file, with its key in the desktop keyring or in a key file
 * beside it. Both `Find` and `Set` begin with `Open`, which reads the file and has `Unlock` fetch
 * the key and decrypt. `Set` then changes one secret and writes the whole vault again. A missing
 * file means no vault yet, while one that cannot be opened throws, so that it is not mistaken for
 * missing and replaced.
 */
#include "platform/device/CredentialStore.h"

#include "platform/device/Crypto.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

namespace Platform {
namespace {

// Both names are part of the stored format: files already written can be read only while they stay
// the same.
constexpr const char* KeyringEntryMember = "keyringEntry";
constexpr const char* SecretsMember = "secrets";
constexpr std::size_t EntryNameBytes = 8;

} // namespace

EncryptedCredentialStore::EncryptedCredentialStore(const std::filesystem::path& folder,
                                                   std::shared_ptr<IKeyring> keyring)
    : _file(FileIn(folder)), _keyFile(folder / "credentials.key"), _keyring(std::move(keyring)) {}

std::optional<std::string> EncryptedCredentialStore::Find(const std::string& name) {
    const auto vault = Open();
    const Json* secret = vault ? FindMember(vault->Secrets, name) : nullptr;
    return secret ? std::optional(TextOf(*secret)) : std::nullopt;
}

void EncryptedCredentialStore::Set(const std::string& name, const std::string& secret) {
    auto vault = Open();
    // Reached only when the file is absent, so a new key never takes the place of one that
    // existing secrets still need.
    if (!vault) {
        vault = Create();
    }
    vault->Secrets[name] = secret;
    Save(*vault);
}

std::optional<EncryptedCredentialStore::Vault> EncryptedCredentialStore::Open() const {
    std::optional<std::string> text;
    try {
        // Such as a folder in its place: still the player's secret, which a new one would replace.
        text = ReadFileIfPresent(_file);
    } catch (const IoError& error) {
        throw DamagedFileError(_file, fmt::format("cannot be read: {}", error.what()));
    }
    try {
        // Two kinds of failure pass through unchanged below: damage to the key file keeps that
        // file's name, and a silent keyring is not reported as damage.
        return text ? std::optional(Unlock(ParseJson(*text))) : std::nullopt;
    } catch (const DamagedFileError&) {
        throw;
    } catch (const KeyringSilentError&) {
        throw;
    } catch (const Error& error) {
        throw DamagedFileError(_file, fmt::format("cannot be opened: {}", error.what()));
    }
}

EncryptedCredentialStore::Vault EncryptedCredentialStore::Unlock(const Json& stored) const {
    Vault vault;
    // The entry's name is stored unencrypted, since it is needed to find the key. Without it,
    // `ReadKey` turns to the key file.
    if (const Json* entry = FindMember(stored, KeyringEntryMember)) {
        vault.KeyringEntry = TextOf(*entry);
    }
    vault.Key = ReadKey(vault.KeyringEntry);
    const auto secrets = Decrypt(FromHex(TextOf(MemberOf(stored, SecretsMember))).value_or(""), vault.Key);
    if (!secrets) {
        throw IoError("it is damaged, or its key is not the right one");
    }
    vault.Secrets = ParseJson(*secrets);
    return vault;
}

std::string EncryptedCredentialStore::ReadKey(const std::optional<std::string>& keyringEntry) const {
    if (!keyringEntry) {
        std::string digits;
        try {
            digits = ReadFile(_keyFile);
        } catch (const IoError& error) {
            throw DamagedFileError(_keyFile, fmt::format("cannot be read: {}", error.what()));
        }
        // A key of other digits cannot be told from a wrong one, but one that is no key, or of another length, is the
        // damage.
        if (auto key = FromHex(digits); key && key->size() == EncryptionKeySize) {
            return std::move(*key);
        }
        throw DamagedFileError(_keyFile, "is damaged: it holds no key of the right size");
    }
    // Having no keyring and getting no answer are treated alike. The key file is not tried,
    // because `Create` writes it only when the keyring did not take the key.
    const auto key = _keyring ? _keyring->TryLookUp(*keyringEntry) : std::nullopt;
    if (!key) {
        throw KeyringSilentError(
            fmt::format("The key to {} is in the desktop keyring, which is locked or does not answer", _file.string()));
    }
    return FromHex(*key).value_or("");
}

EncryptedCredentialStore::Vault EncryptedCredentialStore::Create() const {
    Vault vault{.Key = SecureRandomBytes(EncryptionKeySize)};
    // The random suffix, 16 hex digits, gives each new vault an entry of its own instead of
    // overwriting another's key.
    const std::string entry = "Game credentials " + ToHex(SecureRandomBytes(EntryNameBytes));
    if (_keyring && _keyring->TryStore(entry, ToHex(vault.Key))) {
        vault.KeyringEntry = entry;
    } else {
        // The key is stored before `Save` writes the secrets. If the process stops in between, an
        // unused key is left, and the next `Set` makes a new one; the other order could leave
        // secrets that nothing can decrypt.
        WriteFileAtomically(_keyFile, ToHex(vault.Key));
    }
    return vault;
}

void EncryptedCredentialStore::Save(const Vault& vault) const {
    // JSON text is encrypted and then written as hex, because raw bytes do not fit in a JSON
    // string. `Unlock` undoes these steps in reverse.
    Json stored = {{SecretsMember, ToHex(Encrypt(WriteJson(vault.Secrets), vault.Key))}};
    if (vault.KeyringEntry) {
        stored[KeyringEntryMember] = *vault.KeyringEntry;
    }
    WriteFileAtomically(_file, WriteJson(stored));
}

} // namespace Platform
