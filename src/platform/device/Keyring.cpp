/*
 * Files secrets in the session's Secret Service by their name, through libsecret's blocking calls.
 * No error details are requested, so a locked keyring and a missing entry look the same to the
 * caller.
 */
#include "platform/device/Keyring.h"

#include <libsecret/secret.h>

namespace Platform {
namespace {

constexpr const char* NameAttribute = "name";

// Lookups match on the schema's name as well as the attribute, so changing either would hide
// secrets already stored.
const SecretSchema Schema{.name = "game.CredentialStoreKey",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{NameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

bool DesktopKeyring::TryStore(const std::string& name, const std::string& secret) {
    return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, name.c_str(), secret.c_str(), nullptr,
                                      nullptr, NameAttribute, name.c_str(), nullptr);
}

std::optional<std::string> DesktopKeyring::TryLookUp(const std::string& name) {
    gchar* found = secret_password_lookup_sync(&Schema, nullptr, nullptr, NameAttribute, name.c_str(), nullptr);
    if (!found) {
        return std::nullopt;
    }
    // Copied first, since libsecret's own buffer has to go back through its own function.
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

} // namespace Platform
