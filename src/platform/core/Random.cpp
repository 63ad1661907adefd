/*
 * Shapes the output of a seeded generator into floats and ranged integers, and builds GUIDs from
 * OpenSSL's random bytes. The seeded methods use one generator output per call, so the sequence
 * depends only on the seed and the order of calls. GUIDs take nothing from the seed.
 */
#include "platform/core/Random.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <span>

namespace Platform {

// The standard distributions differ from one library to the next, so the bits are shaped here.

float SeededRandom::NextFloat() {
    // A float holds 24 significant bits exactly, so the largest result is 16777215/16777216 and
    // rounding never reaches 1.
    constexpr int MantissaBits = 24;
    return static_cast<float>(_generator() >> (32 - MantissaBits)) / static_cast<float>(1 << MantissaBits);
}

int SeededRandom::NextInt(int min, int max) {
    if (min > max) {
        throw ArgumentOutOfRangeError(fmt::format("No number lies from {} up to {}", min, max));
    }
    // Widened first, because `max - min` can overflow an `int`. The product's top 32 bits scale
    // the draw: for 0 to 10, a draw of 2^31 gives 5.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((range * _generator()) >> 32));
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw IoError("The system gave no secure random bytes");
    }
    // Version 4, in the standard variant.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    const auto hex = [&](std::size_t first, std::size_t count) {
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", hex(0, 4), hex(4, 2), hex(6, 2), hex(8, 2), hex(10, 6));
}

} // namespace Platform
