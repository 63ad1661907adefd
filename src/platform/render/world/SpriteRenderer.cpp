/*
 * Draws one frame of a sprite in one of three ways: stretched over the screen, as a nine-slice, or
 * as a plain picture. `Draw` and `Bounds` get their rectangle from the same helper, so what is
 * reported matches what is drawn on the node. Both check for a sprite first, because the frame
 * lookup dereferences it.
 */
#include "platform/render/world/SpriteRenderer.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/cameras/CameraView.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/render/sprites/Sprite.h"

namespace Platform {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    using Self = SpriteRenderer;
    type.Base<Drawable>();
    type.Fields<&Self::_sprite, &Self::_frame, &Self::_color, &Self::_pivot, &Self::_size, &Self::_flipX, &Self::_flipY,
                &Self::_cover, &Self::_additive, &Self::_lit>();
    type.Property<&Self::GetSprite, &Self::SetSprite>();
    type.Property<&Self::Frame, &Self::SetFrame>();
    type.Property<&Self::GetColor, &Self::SetColor>();
    type.Property<&Self::Alpha, &Self::SetAlpha>();
}

Rect SpriteRenderer::Bounds() const {
    return _sprite ? BoundsOf(*Shown()) : Rect{};
}

void SpriteRenderer::Draw(DrawList& list, const CameraView& view) {
    if (!_sprite) {
        return;
    }
    if (_lit) {
        list.Tint(view.LightTint);
        list.Wash(view.LightWash);
    }
    const Sprite& sprite = *Shown();
    Paint paint(_color);
    paint.Additive = _additive;
    const SpriteStyle style{
        .FlipX = _flipX, .FlipY = _flipY, .Crop = _cover, .CropPivot = _pivot.value_or(sprite.Pivot())};
    if (_cover) {
        // Drops the node's transform, since the rectangle is given in screen coordinates. This
        // case comes first, so a `_size` has no effect on it.
        list.SetTransform(Matrix(1));
        // A nine-slice needs both a size of its own and a border; without the size there is
        // nothing to stretch.
        list.AddSprite(sprite, Rect::Between({}, view.ScreenSize), paint, style);
    } else if (_size && sprite.Border() != Insets{}) {
        list.AddNineSlice(sprite, BoundsOf(sprite), paint, 1 / Sprite::PixelsPerUnit);
    } else {
        list.AddSprite(sprite, BoundsOf(sprite), paint, style);
    }
}

const Sprite* SpriteRenderer::Shown() const {
    const auto named = _sprite->FindFrame(_frame);
    return named ? named.get() : _sprite->FrameAt(0);
}

Rect SpriteRenderer::BoundsOf(const Sprite& sprite) const {
    const Vector2 pivot = _pivot.value_or(sprite.Pivot());
    // Mirrors the pivot along with the picture, so the same point of it stays on the node: a pivot
    // x of 0.25 becomes 0.75 when flipped.
    return Rect::Around({_flipX ? 1 - pivot.x : pivot.x, _flipY ? 1 - pivot.y : pivot.y},
                        _size.value_or(sprite.Bounds().Size()));
}

} // namespace Platform
