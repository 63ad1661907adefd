/*
 * Does the arithmetic of a fixed-point number held as a 64-bit count of hundredths. Results that
 * do not fit throw instead of wrapping around.
 */
#include "foundation/game/stats/Hundredths.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Duskmere {
namespace {

/// Keeps the count of hundredths of the largest such float within 64 bits.
constexpr float LargestFactor = 1e16F;

[[noreturn]] void ThrowOverflow() {
    throw ArgumentOutOfRangeError("The value is too large or too small for a stat");
}

} // namespace

Hundredths Hundredths::TruncateDecimal(float value) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(std::abs(value) < LargestFactor)) {
        ThrowOverflow();
    }
    // "1.005000e+00" is 1005000 times ten to the power of -6, or of -4 when counted in hundredths.
    const std::vector<std::string> scientific = Split(fmt::format("{:.6e}", value), 'e');
    // Working on decimal digits avoids binary error: 0.29F is stored slightly below 0.29, and
    // cutting that directly would give 28. Here it becomes 2900000 with exponent -5, hence 29.
    Count count = Parse<int>(ReplaceAll(scientific[0], ".", ""));
    int exponent = Parse<int>(ReplaceAll(scientific[1], "+", "")) - 4;
    for (; exponent > 0; --exponent) {
        count *= 10;
    }
    for (; exponent < 0; ++exponent) {
        // Integer division drops digits towards zero: 1.005 goes from 1005000 to 100, and -1.009
        // to -100.
        count /= 10;
    }
    return FromCount(count);
}

Hundredths Hundredths::operator+(Hundredths other) const {
    Count sum = 0;
    if (__builtin_add_overflow(_count, other._count, &sum)) {
        ThrowOverflow();
    }
    return FromCount(sum);
}

Hundredths Hundredths::operator*(std::int64_t factor) const {
    Count product = 0;
    if (__builtin_mul_overflow(_count, factor, &product)) {
        ThrowOverflow();
    }
    return FromCount(product);
}

int Hundredths::Ceiling() const {
    // Division already rounds negative values up, so only a positive remainder adds one: 150 gives
    // 2, and -150 gives -1.
    const Count whole = _count / PerWhole + (_count % PerWhole > 0 ? 1 : 0);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        ThrowOverflow();
    }
    return static_cast<int>(whole);
}

// Takes the count as it is, without scaling, so callers must pass hundredths.
Hundredths Hundredths::FromCount(Count count) {
    Hundredths number(0);
    number._count = count;
    return number;
}

} // namespace Duskmere
