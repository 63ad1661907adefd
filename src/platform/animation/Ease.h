#pragma once

#include "platform/reflection/Describe.h"

namespace Platform {

/// How a change gathers and loses speed. `Step` waits, and jumps at the end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

void Describe(TypeBuilder<Ease>& type);

/// How much of the change is done after that share of its time: exactly 0 at the start and 1 at the end.
float ApplyEase(Ease ease, float progress);

} // namespace Platform
