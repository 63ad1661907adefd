#pragma once

#include "platform/animation/Ease.h"
#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct Keyframe {
    float Time = 0;
    /// The value as it was written.
    std::string Text;
    /// Present when the text is one to four numbers, or a colour.
    std::optional<Vector4> Numbers;
    /// Shapes the way from the key before to this one.
    Ease Arrival = Ease::InOutSine;
};

/// A value over time, written "0: 0; 0.5: 1 OutQuad; 1: 0". Outside its keys it holds the nearest one.
class Curve {
public:
    /// Throws `FormatError`.
    static Curve Parse(std::string_view text, Ease defaultEase = Ease::InOutSine);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }
    bool IsNumeric() const;

    /// Zero for a curve without keys.
    float Evaluate(float time) const { return EvaluateVector(time).x; }
    Vector4 EvaluateVector(float time) const;

    /// The index of the key that holds at that time, for values that do not glide.
    std::size_t KeyAt(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Platform
