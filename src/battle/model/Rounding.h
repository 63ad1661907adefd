#pragma once

#include <cmath>

// A factor is applied in single precision and only then rounded, and the balance rests on it: 1.2 times 50 is 61.

namespace Duskmere {

inline int ScaleRoundingUp(float factor, int amount) {
    return static_cast<int>(std::ceil(factor * static_cast<float>(amount)));
}

inline int ScaleRoundingDown(float factor, int amount) {
    return static_cast<int>(std::floor(factor * static_cast<float>(amount)));
}

} // namespace Duskmere
