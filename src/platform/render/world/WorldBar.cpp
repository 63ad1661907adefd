/*
 * Draws a gauge as two rounded boxes, the background first and the fill on top of it.
 */
#include "platform/render/world/WorldBar.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/drawing/DrawList.h"

namespace Platform {

void WorldBar::Describe(TypeBuilder<WorldBar>& type) {
    using Self = WorldBar;
    type.Base<Drawable>();
    type.Fields<&Self::_size, &Self::_fillAmount, &Self::_color, &Self::_background, &Self::_padding>();
    type.Property<&Self::FillAmount, &Self::SetFillAmount>();
    type.Property<&Self::GetColor, &Self::SetColor>();
}

void WorldBar::Draw(DrawList& list, const CameraView&) {
    const Rect track = Rect::Around(Vector2(0.5F), _size);
    list.AddBox(track, _background, {.Radii = _size.y});
    // The default 2 by 0.24 track with a padding of 0.04 leaves 1.92 by 0.16. The box keeps that
    // size at any amount, which is passed along as `Fill`.
    list.AddBox(track.Grown(-_padding), _color, {.Radii = _size.y, .Fill = {_fillAmount}});
}

} // namespace Platform
