/*
 * Describes three helper widgets to reflection, and works out the area that a cutout takes from
 * the pierced images that read it.
 */
#include "platform/widgets/graphics/Effects.h"

#include "platform/input/TouchArea.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    using Self = Gradient;
    type.Base<Widget>();
    type.Fields<&Self::_start, &Self::_end, &Self::_direction>();
    type.Property<&Self::StartColor, &Self::SetStartColor>();
    type.Property<&Self::EndColor, &Self::SetEndColor>();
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
    // The padding is added in the node's own units, before the conversion, so the node's scale
    // applies to it as well.
    return ScreenBoundsOf(GetRectTransform().GetRect().Grown(_padding), GetNode(), CameraView{});
}

} // namespace Platform
