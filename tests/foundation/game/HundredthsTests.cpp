/*
 * Pins how Hundredths turns a float into a count of hundredths: excess decimals are cut toward
 * zero, and amounts out of range throw instead of wrapping.
 */
#include "foundation/game/stats/Hundredths.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace Duskmere {
namespace {

using Platform::ArgumentOutOfRangeError;

TEST(HundredthsTest, CutsTheDecimalThatAFloatStandsFor) {
    // The binary value of 0.29F lies just below 0.29, so cutting it directly would give 28.
    // 123456.78F counts as 123456.8, hence 12345680.
    const std::pair<float, int> cases[] = {{1.1F, 110},  {1.05F, 105},   {1.005F, 100},
                                           {0.333F, 33}, {-0.255F, -25}, {0.29F, 29},
                                           {0.0F, 0},    {1e-9F, 0},     {123456.78F, 12345680}};
    for (const auto& [value, hundredths] : cases) {
        EXPECT_EQ((Hundredths::TruncateDecimal(value) * 100).Ceiling(), hundredths) << value;
    }
    EXPECT_EQ(Hundredths::TruncateDecimal(-1.5F).Ceiling(), -1);
    EXPECT_THROW(Hundredths::TruncateDecimal(3e9F).Ceiling(), ArgumentOutOfRangeError);
    EXPECT_THROW(Hundredths::TruncateDecimal(3e38F), ArgumentOutOfRangeError);

    const Hundredths largest = Hundredths::TruncateDecimal(9.9e15F);
    EXPECT_EQ((largest * 0 + Hundredths(7)).Ceiling(), 7);
    // Nine times 9.9e17 hundredths is 8.91e18, below the signed 64-bit limit; a tenth share makes
    // 9.9e18, above it.
    EXPECT_THROW(largest * 10, ArgumentOutOfRangeError);
    EXPECT_THROW(largest * 9 + largest, ArgumentOutOfRangeError);
    EXPECT_THROW(Hundredths::TruncateDecimal(1e16F), ArgumentOutOfRangeError);
}

} // namespace
} // namespace Duskmere
