/*
 * Both parts of a stat stay exact hundredths until the sum is rounded up, once, so a fraction in
 * either part still counts.
 */
#include "foundation/game/stats/StatScaling.h"

#include "foundation/game/stats/Hundredths.h"

namespace Duskmere::StatScaling {

// With 1.15, 3 levels and 10, 115 x 3 + 1000 = 1345 hundredths, which rounds up to 14.
int Normal(float multiplier, std::int64_t levelsGrown, int value) {
    return (Hundredths::TruncateDecimal(multiplier) * levelsGrown + Hundredths(value)).Ceiling();
}

int Combat(float multiplier, std::int64_t levelsGrown, int value, float rarityMultiplier) {
    const Hundredths growth = Hundredths::TruncateDecimal(multiplier) * levelsGrown;
    return (growth + Hundredths::TruncateDecimal(rarityMultiplier) * value).Ceiling();
}

} // namespace Duskmere::StatScaling
