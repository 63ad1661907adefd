#pragma once

namespace Platform {

/// A wide blur is a narrow one on a picture that was first halved a few times.
struct BlurPlan {
    /// How many pixels to each side are mixed in.
    static constexpr int Reach = 7;

    explicit BlurPlan(float deviation) : Deviation(deviation / 2) {
        for (; Deviation > 3 && Halvings < 7; Deviation /= 2) {
            ++Halvings;
        }
    }

    int Halvings = 1;
    /// In the pixels of the halved picture.
    float Deviation;
};

} // namespace Platform
