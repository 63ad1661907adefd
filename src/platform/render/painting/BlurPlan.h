#pragma once

#include <algorithm>
#include <cmath>

namespace Platform {

/// A wide blur is a narrow one on a picture that was first halved a few times.
struct BlurPlan {
    /// At most this many pixels to each side are mixed in.
    static constexpr int MostReach = 7;

    explicit BlurPlan(float deviation) : Deviation(deviation / 2) {
        for (; Deviation > 3 && Halvings < 7; Deviation /= 2) {
            ++Halvings;
        }
        Reach = std::min(static_cast<int>(std::ceil(3 * Deviation)), MostReach);
    }

    int Halvings = 1;
    /// In the pixels of the halved picture.
    float Deviation;
    /// How many pixels to each side are mixed in: those beyond three deviations weigh too little to show.
    int Reach = 0;
};

} // namespace Platform
