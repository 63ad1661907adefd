/*
 * Runs the default converter over a table of boxed numbers and texts at the edges of the integer
 * types, and expects either the exact value or an out-of-range error.
 */
#include "databinding/conversion/DefaultConverter.h"
#include "platform/core/Errors.h"

#include <gmock/gmock.h>

namespace Brindle::DataBinding::Testing {
namespace {

// The phones' processors have no wider floating-point type than `double`, so these hold there as well.
TEST(NumberConversion, KeepsEveryDigitOfAWholeNumberAndRefusesOneThatDoesNotFit) {
    using std::int64_t;
    using std::uint32_t;
    using std::uint64_t;
    constexpr int64_t mostSigned = std::numeric_limits<int64_t>::max();
    constexpr uint64_t mostUnsigned = std::numeric_limits<uint64_t>::max();
    // 2^63 is one more than the largest int64_t. That maximum itself becomes 2^63 when turned into
    // a double, so a range check made in double would let this value through.
    const double twoTo63 = std::ldexp(1.0, 63);
    const double twoTo64 = std::ldexp(1.0, 64);
    struct Case {
        Value From;
        const Type& Target;
        std::optional<Value> Expected; // none: out of range
    };
    // Just below 2^63 doubles lie 1024 apart, and just below 2^64 they lie 2048 apart, so the "-
    // 1024" and "- 2048" rows are the largest doubles that fit. Texts must not pass through double
    // either, as "9223372036854775807" would turn into 2^63. Fractions are rounded before the
    // range is judged: 2147483647.5 is refused, while -2147483648.4 gives the minimum and -0.4
    // gives 0.
    const Case cases[] = {
        {Box(twoTo63), TypeOf<int64_t>(), std::nullopt},
        {Box(twoTo63 - 1024), TypeOf<int64_t>(), Box(int64_t{mostSigned - 1023})},
        {Box(-twoTo63), TypeOf<int64_t>(), Box(std::numeric_limits<int64_t>::min())},
        {Box(twoTo64), TypeOf<uint64_t>(), std::nullopt},
        {Box(twoTo64 - 2048), TypeOf<uint64_t>(), Box(uint64_t{mostUnsigned - 2047})},
        {Box(mostSigned), TypeOf<uint64_t>(), Box(uint64_t{mostSigned})},
        {Box(mostUnsigned), TypeOf<int64_t>(), std::nullopt},
        {Box(mostUnsigned), TypeOf<uint64_t>(), Box(mostUnsigned)},
        {Box(int64_t{-1}), TypeOf<uint64_t>(), std::nullopt},
        {Box(int64_t{4294967295}), TypeOf<uint32_t>(), Box(uint32_t{4294967295})},
        {Box(int64_t{4294967296}), TypeOf<uint32_t>(), std::nullopt},
        {Box(std::string("9223372036854775807")), TypeOf<int64_t>(), Box(mostSigned)},
        {Box(std::string("18446744073709551615")), TypeOf<uint64_t>(), Box(mostUnsigned)},
        {Box(std::string("-1")), TypeOf<uint64_t>(), std::nullopt},
        {Box(std::string("4294967296")), TypeOf<uint32_t>(), std::nullopt},
        {Box(2147483647.5), TypeOf<int>(), std::nullopt},
        {Box(-2147483648.4), TypeOf<int>(), Box(std::numeric_limits<int>::min())},
        {Box(-0.4F), TypeOf<uint32_t>(), Box(uint32_t{0})},
    };
    DefaultConverter converter;
    for (const auto& [from, target, expected] : cases) {
        const std::string name = from.ToString() + " to " + Format("{0}", target);
        // An empty expectation stands for a refusal and has no value to compare, so the loop goes
        // on to the next case.
        if (!expected) {
            EXPECT_THROW(converter.Convert(from, target), ArgumentOutOfRangeError) << name;
            continue;
        }
        const Value converted = converter.Convert(from, target);
        EXPECT_TRUE(converted == *expected) << name << " became " << converted.ToString();
    }
}

} // namespace
} // namespace Brindle::DataBinding::Testing
