#include "platform/device/CredentialStore.h"

#include "platform/device/Crypto.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr const char* KeyringEntryMember = "keyringEntry";
constexpr const char* SecretsMember = "secrets";
constexpr std::size_t EntryNameBytes = 8;

} // namespace

EncryptedCredentialStore::EncryptedCredentialStore(const std::filesystem::path& folder,
                                                   std::shared_ptr<IKeyring> keyring)
    : _file(folder / "credentials.json"), _keyFile(folder / "credentials.key"), _keyring(std::move(keyring)) {}

std::optional<std::string> EncryptedCredentialStore::Find(const std::string& name) {
    const auto vault = Open();
    const Json* secret = vault ? FindMember(vault->Secrets, name) : nullptr;
    return secret ? std::optional(TextOf(*secret)) : std::nullopt;
}

void EncryptedCredentialStore::Set(const std::string& name, const std::string& secret) {
    auto vault = Open();
    if (!vault) {
        vault = Create();
    }
    vault->Secrets[name] = secret;
    Save(*vault);
}

std::optional<EncryptedCredentialStore::Vault> EncryptedCredentialStore::Open() const {
    const auto text = ReadFileIfPresent(_file);
    try {
        return text ? std::optional(Unlock(ParseJson(*text))) : std::nullopt;
    } catch (const DamagedFileError&) {
        throw;
    } catch (const Error& error) {
        throw DamagedFileError(_file, fmt::format("cannot be opened: {}", error.what()));
    }
}

EncryptedCredentialStore::Vault EncryptedCredentialStore::Unlock(const Json& stored) const {
    Vault vault;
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
        try {
            return FromHex(ReadFile(_keyFile)).value_or("");
        } catch (const IoError& error) {
            throw DamagedFileError(_keyFile, fmt::format("cannot be read: {}", error.what()));
        }
    }
    const auto key = _keyring ? _keyring->TryLookUp(*keyringEntry) : std::nullopt;
    if (!key) {
        throw IoError("its key is in the desktop keyring, which is locked or does not answer");
    }
    return FromHex(*key).value_or("");
}

EncryptedCredentialStore::Vault EncryptedCredentialStore::Create() const {
    Vault vault{.Key = SecureRandomBytes(EncryptionKeySize)};
    const std::string entry = "Game credentials " + ToHex(SecureRandomBytes(EntryNameBytes));
    if (_keyring && _keyring->TryStore(entry, ToHex(vault.Key))) {
        vault.KeyringEntry = entry;
    } else {
        WriteFileAtomically(_keyFile, ToHex(vault.Key));
    }
    return vault;
}

void EncryptedCredentialStore::Save(const Vault& vault) const {
    Json stored = {{SecretsMember, ToHex(Encrypt(WriteJson(vault.Secrets), vault.Key))}};
    if (vault.KeyringEntry) {
        stored[KeyringEntryMember] = *vault.KeyringEntry;
    }
    WriteFileAtomically(_file, WriteJson(stored));
}

} // namespace Platform
