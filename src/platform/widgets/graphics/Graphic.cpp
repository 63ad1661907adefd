/*
 * Registers a graphic's colour, touch switch and material values for reflection.
 */
#include "platform/widgets/graphics/Graphic.h"

#include "platform/widgets/DescribeValue.h"

namespace Platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    using Self = Graphic;
    type.Base<Widget>();
    type.Field<&Self::_color>();
    type.Property<&Self::GetColor, &Self::SetColor>();
    // Setting only the alpha of a graphic that has no colour makes it white with that alpha, and
    // HasColor true.
    type.Property<&Self::Alpha, &Self::SetAlpha>();
    DescribeValueAndField<&Self::IsRaycastTarget, &Self::SetRaycastTarget>(type, "raycastTarget");
    DescribeValueAndField<&Self::Blur, &Self::SetBlur>(type, "blur");
    DescribeValueAndField<&Self::Saturation, &Self::SetSaturation>(type, "saturation");
}

} // namespace Platform
