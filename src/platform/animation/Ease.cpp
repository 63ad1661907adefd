/*
 * Turns linear progress through a change into eased progress by passing the fraction to GLM's
 * easing functions, and lists the enumerators for reflection.
 */
#include "platform/animation/Ease.h"

#include "platform/reflection/TypeBuilder.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Platform {

void Describe(TypeBuilder<Ease>& type) {
    using enum Ease;
    type.Values<Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                InBack, OutBack, OutBounce, OutElastic>();
}

float ApplyEase(Ease ease, float progress) {
    // Negating the first comparison also catches NaN, which fails both tests and gives 0. Progress
    // of 1.2 gives exactly 1, so no rounding in a curve can leave a change slightly short of its
    // end.
    if (!(progress > 0) || progress >= 1) {
        return progress >= 1 ? 1 : 0;
    }
    switch (ease) {
    case Ease::Linear: break;
    // Progress is below 1 here; the jump itself comes from the early return above.
    case Ease::Step: return 0;
    case Ease::InSine: return glm::sineEaseIn(progress);
    case Ease::OutSine: return glm::sineEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InOutCubic: return glm::cubicEaseInOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
    case Ease::OutElastic: return glm::elasticEaseOut(progress);
    }
    return progress;
}

} // namespace Platform
