#include "platform/widgets/graphics/Graphic.h"

#include "platform/widgets/DescribeValue.h"

namespace Platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    using Self = Graphic;
    type.Base<Widget>();
    type.Field<&Self::_color>();
    DescribeValue<&Self::GetColor, &Self::SetColor>(type, "color");
    DescribeValue<&Self::Alpha, &Self::SetAlpha>(type, "alpha");
    DescribeValueAndField<&Self::IsRaycastTarget, &Self::SetRaycastTarget>(type, "raycastTarget");
    DescribeValueAndField<&Self::Blur, &Self::SetBlur>(type, "blur");
    DescribeValueAndField<&Self::Saturation, &Self::SetSaturation>(type, "saturation");
}

// Copying a graphic goes through these setters, and must leave a plain material plain: it is quicker to draw with.

void Graphic::SetBlur(float blur) {
    if (blur != Blur()) {
        _material.SetFloat(Material::BlurName, blur);
    }
}

void Graphic::SetSaturation(float saturation) {
    if (saturation != Saturation()) {
        _material.SetFloat(Material::SaturationName, saturation);
    }
}

} // namespace Platform
