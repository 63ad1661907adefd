#include "platform/render/drawing/Paint.h"

namespace Platform {

Color ColorRamp::At(Vector2 fraction) const {
    const float reach = std::abs(Direction.x) + std::abs(Direction.y);
    const float amount = reach > 0 ? glm::dot(fraction - 0.5F, Direction) / reach + 0.5F : 0;
    return Color::Lerp(Start, End, glm::clamp(amount, 0.0F, 1.0F));
}

} // namespace Platform
