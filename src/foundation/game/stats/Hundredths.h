#pragma once

#include "foundation/Namespaces.h"

#include <cstdint>

namespace Duskmere {

/// A number with exactly two decimals. Stats grow in these, since in binary 100 x 1.1 would be rounded up to 111.
class Hundredths {
public:
    explicit Hundredths(int whole) : _count(whole * PerWhole) {}

    /// Takes the float as the decimal of seven digits that it stands for, and cuts that after two decimals.
    static Hundredths TruncateDecimal(float value);

    /// These throw `ArgumentOutOfRangeError` when the result does not fit.
    Hundredths operator+(Hundredths other) const;
    Hundredths operator*(std::int64_t factor) const;

    /// Throws `ArgumentOutOfRangeError` when the result is no `int`.
    int Ceiling() const;

private:
    using Count = std::int64_t;
    static constexpr Count PerWhole = 100;

    static Hundredths FromCount(Count count);

    Count _count;
};

} // namespace Duskmere
