#pragma once

#include <optional>
#include <string>
#include <string_view>

// Byte strings are held in `std::string`.
namespace Platform {

inline constexpr std::size_t EncryptionKeySize = 32;

std::string Sha256(std::string_view bytes);
std::string SecureRandomBytes(std::size_t count);

/// Two upper-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

/// AES-256-GCM under a fresh nonce. The result holds the nonce, the cipher text and the tag.
std::string Encrypt(std::string_view plain, std::string_view key);

/// Absent when the key is wrong or the message was altered.
std::optional<std::string> Decrypt(std::string_view sealed, std::string_view key);

} // namespace Platform
