/*
 * Draws a sprite or a plain box, with blur, shadow and outline, and decides which points take
 * touches. Draw works out the area the picture covers and hands it to the picture or box drawing;
 * the touch test fits the picture by the same rule. Its opacity lookup builds a small bitmap on
 * first need and keeps it until the sprite changes.
 */
#include "platform/widgets/graphics/Image.h"

#include "platform/render/drawing/DrawList.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/widgets/DescribeValue.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/graphics/Effects.h"

namespace Platform {
namespace {

/// How many units of smear one step of a material's blur stands for.
constexpr float BlurReach = 14;
/// The longest side of the copy of a picture whose opacity decides touches.
constexpr float TouchMaskSize = 128;

} // namespace

void Describe(TypeBuilder<ImageFit>& type) {
    type.Values<ImageFit::Contain, ImageFit::Cover, ImageFit::Stretch>();
}

void Image::Describe(TypeBuilder<Image>& type) {
    using Self = Image;
    type.Base<Graphic>();
    type.Fields<&Self::_sprite, &Self::_frame, &Self::_fit, &Self::_focus, &Self::_flipX, &Self::_additive>();
    type.Fields<&Self::_radius, &Self::_softness, &Self::_outline, &Self::_shadow, &Self::_shadowOffset>();
    type.Fields<&Self::_fillMethod, &Self::_fillReversed, &Self::_pierced>();
    type.Property<&Self::GetSprite, &Self::SetSprite>();
    DescribeValueAndField<&Self::FillAmount, &Self::SetFillAmount>(type, "fillAmount");
    DescribeValueAndField<&Self::OutlineColor, &Self::SetOutlineColor>(type, "outlineColor");
    DescribeValueAndField<&Self::ShadowColor, &Self::SetShadowColor>(type, "shadowColor");
}

void Image::OnCreate() {
    Graphic::OnCreate();
    _gradient = GetNode().GetComponent<Gradient>();
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Set even for a null sprite: a picture that has none yet draws no coloured box in its place.
    _isPicture = true;
    if (sprite != _sprite) {
        _touchMask.reset();
        SetAndLayOut(_sprite, sprite);
    }
}

const Sprite* Image::ShownSprite() const {
    const Sprite* frame = _sprite && !_frame.empty() ? _sprite->FindFrame(_frame).get() : nullptr;
    return frame ? frame : _sprite.get();
}

std::optional<Vector2> Image::NaturalSize() const {
    const Sprite* sprite = ShownSprite();
    return sprite ? std::optional(sprite->Size()) : std::nullopt;
}

void Image::Draw(DrawList& list, const Rect& rect) const {
    list.AddBlur(rect, Blur() * BlurReach, Radii());
    // Being held here, the scope lasts to the end of Draw, so the material is in force for shadow,
    // body and outline, but was not yet applied when the blur was added.
    std::optional<DrawList::Scope> scope;
    if (!GetMaterial().IsPlain()) {
        scope.emplace(list);
        list.Apply(GetMaterial());
    }
    const Sprite* sprite = ShownSprite();
    const Rect area = sprite ? PictureArea(*sprite, rect) : rect;
    const Color opacity = Color::White().WithAlpha(Alpha());
    if (_shadow > 0) {
        // A shadow of 12 with no offset of its own falls 12 / 3 = 4 units down. It fades with the
        // image's alpha, which the outline does not.
        const Vector2 offset = _shadowOffset.value_or(Vector2{0, -_shadow / 3});
        list.AddBox(area.Moved(offset), _shadowColor * opacity, {.Radii = Radii(), .Softness = _shadow * 1.5F});
    }
    if (sprite) {
        DrawPicture(list, *sprite, area);
    } else if (!_isPicture && (HasColor() || _gradient)) {
        DrawBox(list, area);
    }
    if (_outline > 0) {
        list.AddBox(area, _outlineColor, {.Radii = Radii(), .Outline = _outline});
    }
}

void Image::DrawPicture(DrawList& list, const Sprite& sprite, const Rect& rect) const {
    // A nine-slice sprite fills the whole rectangle; radii, fill, flip and crop are not passed on
    // for it.
    if (sprite.Border() != Insets{}) {
        list.AddNineSlice(sprite, rect, BodyPaint());
        return;
    }
    const bool isCropped = _fit == ImageFit::Cover;
    list.AddSprite(sprite, rect, BodyPaint(),
                   {.Radii = Radii(), .Fill = Fill(), .FlipX = _flipX, .Crop = isCropped, .CropPivot = _focus});
}

void Image::DrawBox(DrawList& list, const Rect& rect) const {
    if (_pierced) {
        list.AddBoxWithHoles(rect, GetColor(), Holes(), _radius.x);
    } else if (_fillAmount < 1 && _fillMethod == FillMethod::Horizontal && _radius != Vector4(0)) {
        // Shortens the box itself, so that the moving end is round too.
        list.AddBox(RoundedFill(rect), BodyPaint(), {.Radii = Radii(), .Softness = _softness});
    } else {
        list.AddBox(rect, BodyPaint(), {.Radii = Radii(), .Softness = _softness, .Fill = Fill()});
    }
}

Rect Image::RoundedFill(Rect rect) const {
    // A fill that is not empty is at least as wide as its two round ends: 5% of a bar 200 wide and
    // 20 high with radius 10 would be 10, and becomes 20.
    const float roundEnds = std::min({rect.Width, rect.Height, 2 * _radius.x});
    const float width = _fillAmount > 0 ? std::max(rect.Width * _fillAmount, roundEnds) : 0;
    rect.X += _fillReversed ? rect.Width - width : 0;
    rect.Width = width;
    return rect;
}

Rect Image::PictureArea(const Sprite& sprite, const Rect& rect) const {
    if (_fit != ImageFit::Contain || sprite.Border() != Insets{}) {
        return rect;
    }
    const Vector2 scale = rect.Size() / sprite.Size();
    // The focus point of the picture lands on the same point of the rectangle: a 50 by 50 sprite
    // in 200 by 100 is drawn at 100 by 100, and a focus of 0.5 leaves 50 on either side.
    return Rect::Around(_focus, sprite.Size() * std::min(scale.x, scale.y)).Moved(rect.At(_focus));
}

Paint Image::BodyPaint() const {
    Paint paint(GetColor());
    paint.Additive = _additive;
    if (const Gradient* gradient = _gradient.Get(); gradient && gradient->IsEnabled()) {
        paint.Ramp = gradient->Ramp();
    }
    return paint;
}

CornerRadii Image::Radii() const {
    return {_radius.x, _radius.y, _radius.z, _radius.w};
}

std::vector<Rect> Image::Holes() const {
    const Node& node = GetNode();
    const auto toLocal = [&](Vector2 world) { return Vector2(node.InverseTransformPoint({world, 0})); };
    std::vector<Rect> holes;
    // Searches from the parent, so that cutouts may be siblings of the image.
    for (const auto& cutout : (node.Parent() ? *node.Parent() : node).GetComponentsInChildren<Cutout>()) {
        const Rect area = cutout->WorldArea();
        holes.push_back(Rect::Between(toLocal(area.Min()), toLocal(area.Max())));
    }
    return holes;
}

bool Image::TakesTouch(Vector2 localPoint) const {
    const Sprite* sprite = _alphaThreshold > 0 ? ShownSprite() : nullptr;
    return IsRaycastTarget() && (!sprite || OpacityAt(*sprite, localPoint) >= _alphaThreshold);
}

float Image::OpacityAt(const Sprite& sprite, Vector2 localPoint) const {
    const Rect area = PictureArea(sprite, GetRectTransform().LaidOutRect());
    if (!area.Contains(localPoint)) {
        return 0;
    }
    const Picture& picture = *sprite.Source();
    if (!_touchMask) {
        // The mask is only ever shrunk: a sprite of 512 by 256 gives 128 / 512 = 0.25, while one
        // smaller than 128 stays at 1.
        const float scale = TouchMaskSize / std::max(sprite.Size().x, sprite.Size().y);
        _touchMask = std::make_shared<Bitmap>(picture.Rasterize(std::min(scale, 1.0F)));
    }
    Vector2 fraction = (localPoint - area.Min()) / area.Size();
    if (_fit == ImageFit::Cover) {
        const Vector2 stretch = area.Size() / sprite.Size();
        // A cropped picture shows only a part of itself. For a square sprite in 200 by 100 the y
        // stretch is half the greater one, so with a focus of 0.5 the top edge, 1, becomes 0.75.
        fraction = _focus + (fraction - _focus) * stretch / std::max(stretch.x, stretch.y);
    }
    // The area's y runs up and the picture's runs down, hence 1 - y.
    const Vector2 inPicture = sprite.Region().At({_flipX ? 1 - fraction.x : fraction.x, 1 - fraction.y});
    const glm::ivec2 size{_touchMask->Width, _touchMask->Height};
    // The far edge gives an index equal to the size, which the clamp brings back to the last
    // pixel.
    const glm::ivec2 pixel =
        glm::clamp(glm::ivec2(inPicture / picture.Size() * Vector2(size)), glm::ivec2(0), size - 1);
    return static_cast<float>(_touchMask->At(pixel.x, pixel.y).A) / 255;
}

} // namespace Platform
