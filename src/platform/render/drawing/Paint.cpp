/*
 * Reads corner radii from text and works out gradient colours.
 */
#include "platform/render/drawing/Paint.h"

#include "platform/core/Rect.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

void Describe(TypeBuilder<FillMethod>& type) {
    type.Values<FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial>();
}

CornerRadii CornerRadii::Parse(std::string_view text) {
    const Insets four = Insets::Parse(text);
    return {four.Left, four.Top, four.Right, four.Bottom};
}

// With the default direction (0, -1), the top middle (0.5, 1) gives -0.5 / 1 + 0.5 = 0, the start
// colour. A zero direction gives the start colour everywhere.
Color ColorRamp::At(Vector2 fraction) const {
    const float reach = std::abs(Direction.x) + std::abs(Direction.y);
    const float amount = reach > 0 ? glm::dot(fraction - 0.5F, Direction) / reach + 0.5F : 0;
    return Color::Lerp(Start, End, glm::clamp(amount, 0.0F, 1.0F));
}

} // namespace Platform
