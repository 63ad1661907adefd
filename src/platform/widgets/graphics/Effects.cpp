#include "platform/widgets/graphics/Effects.h"

#include "platform/input/TouchArea.h"
#include "platform/widgets/DescribeValue.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    using Self = Gradient;
    type.Base<Widget>();
    type.Fields<&Self::_start, &Self::_end, &Self::_direction>();
    DescribeValue<&Self::StartColor, &Self::SetStartColor>(type, "start");
    DescribeValue<&Self::EndColor, &Self::SetEndColor>(type, "end");
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Base<Widget>();
    type.Field<&Mask::_radius>();
}

void Cutout::Describe(TypeBuilder<Cutout>& type) {
    type.Base<Widget>();
    type.Field<&Cutout::_padding>();
}

Rect Cutout::WorldArea() const {
    return ScreenBoundsOf(GetRectTransform().GetRect().Grown(_padding), GetNode(), CameraView{});
}

} // namespace Platform
