#pragma once

#include <cstdint>

/// How a stat grows with the level: what the characters' service computes, and what the configuration's check holds
/// each fighter to. Multipliers count in hundredths, cut after two decimals. Each throws `ArgumentOutOfRangeError` when
/// the result is no `int`.
namespace Duskmere::StatScaling {

/// ceiling(multiplier x levelsGrown + value), for a stat that is not a combat stat.
int Normal(float multiplier, std::int64_t levelsGrown, int value);

/// ceiling(multiplier x levelsGrown + value x rarityMultiplier), for Attack, Health and Defense.
int Combat(float multiplier, std::int64_t levelsGrown, int value, float rarityMultiplier);

} // namespace Duskmere::StatScaling
