/*
 * Hashes, draws random bytes, converts to and from hex, and seals messages, all but the hex
 * through OpenSSL. A sealed message is nonce, cipher text and tag in that order, 28 bytes more
 * than its plain text, and `Decrypt` cuts it by the same fixed sizes. Both directions use a
 * `Cipher` once and in order: construct, transform, then take or verify the tag. Trouble in the
 * library throws through `Check`, while malformed or altered input comes back as an absent value.
 */
#include "platform/device/Crypto.h"

#include "platform/device/OpenSsl.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>

namespace Platform {
namespace {

using OpenSsl::Check;

constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// One pass of AES-256-GCM over one message.
class Cipher {
public:
    // Passed straight to `EVP_CipherInit`, which takes 0 for decrypting and 1 for encrypting, so
    // the order matters.
    enum Direction { Decrypting, Encrypting };

    Cipher(Direction direction, std::string_view key, std::string_view nonce) {
        if (key.size() != EncryptionKeySize) {
            throw ArgumentError("The encryption key has the wrong size");
        }
        // No nonce length is set, so GCM's default of 12 bytes applies and `NonceSize` has to
        // match it.
        Check(_context && EVP_CipherInit(_context.get(), EVP_aes_256_gcm(), In(key), In(nonce), direction));
    }

    std::string Transform(std::string_view input) {
        std::string output(input.size(), '\0');
        int written = 0;
        // GCM works as a stream: the output is as long as the input and nothing is held back for
        // the final call.
        Check(EVP_CipherUpdate(_context.get(), Out(output), &written, In(input), static_cast<int>(input.size())));
        return output;
    }

    std::string FinishWithTag() {
        std::string tag(TagSize, '\0');
        Check(Finish() && EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
        return tag;
    }

    bool Verify(std::string tag) {
        // The expected tag must be set before the final call, since that call does the comparing.
        return EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) && Finish();
    }

private:
    bool Finish() {
        unsigned char nothing = 0;
        int written = 0;
        return EVP_CipherFinal_ex(_context.get(), &nothing, &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

} // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr));
    return digest;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02X}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view digits) {
    std::string bytes;
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        unsigned char byte = 0;
        // Parsing stops at the first character that is not a hex digit, so "4G" ends one short and
        // is refused. Lower-case digits are accepted too.
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    // A digit left over means an odd count, which is refused; no digits at all give an empty byte
    // string.
    return digits.empty() ? std::optional(bytes) : std::nullopt;
}

std::string Encrypt(std::string_view plain, std::string_view key) {
    const std::string nonce = SecureRandomBytes(NonceSize);
    Cipher cipher(Cipher::Encrypting, key, nonce);
    const std::string cipherText = cipher.Transform(plain);
    // The cipher text is made in a statement of its own because the tag exists only after it, and
    // operands of `+` have no fixed order.
    return nonce + cipherText + cipher.FinishWithTag();
}

std::optional<std::string> Decrypt(std::string_view sealed, std::string_view key) {
    // Keeps the subtraction below from wrapping around. Exactly 28 bytes is valid: an empty
    // message.
    if (sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    Cipher cipher(Cipher::Decrypting, key, sealed.substr(0, NonceSize));
    std::string plain = cipher.Transform(sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize));
    // GCM deciphers before it authenticates, so `plain` may be garbage until the tag matches and
    // must not be returned earlier.
    if (!cipher.Verify(std::string(sealed.substr(sealed.size() - TagSize)))) {
        return std::nullopt;
    }
    return plain;
}

} // namespace Platform
