#pragma once

#include "platform/render/drawing/Paint.h"
#include "platform/widgets/graphics/Graphic.h"

namespace Platform {

struct Bitmap;
class Gradient;
class Sprite;

/// How a picture meets its rectangle. One with a border is always nine-sliced.
enum class ImageFit { Contain, Cover, Stretch };

void Describe(TypeBuilder<ImageFit>& type);

/// A picture or, without one, a box of colour; either may be rounded, outlined, shadowed and partly filled. With
/// neither a picture nor a colour it shows nothing, and still takes touches.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    /// Taking its picture away leaves it empty, not a box.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0F, 1.0F); }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Color color) { _shadowColor = color; }
    /// Touches pass through where the picture is less opaque than this.
    float AlphaHitTestMinimumThreshold() const { return _alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaThreshold = threshold; }

    std::optional<Vector2> NaturalSize() const override;
    void Draw(DrawList& list, const Rect& rect) const override;
    bool TakesTouch(Vector2 localPoint) const override;

private:
    void OnCreate() override;

    const Sprite* ShownSprite() const;
    Rect PictureArea(const Sprite& sprite, const Rect& rect) const;
    Paint BodyPaint() const;
    CornerRadii Radii() const;
    PartialFill Fill() const { return {_fillAmount, _fillMethod, _fillReversed}; }
    void DrawPicture(DrawList& list, const Sprite& sprite, const Rect& rect) const;
    void DrawBox(DrawList& list, const Rect& rect) const;
    /// The filled part of a rounded bar keeps a round end.
    Rect RoundedFill(Rect rect) const;
    std::vector<Rect> Holes() const;
    float OpacityAt(const Sprite& sprite, Vector2 localPoint) const;

    std::shared_ptr<Sprite> _sprite;
    std::string _frame;
    ImageFit _fit = ImageFit::Contain;
    /// The point of the picture that stays in view when it is cropped, or in place when it leaves room.
    Vector2 _focus{0.5F};
    bool _flipX = false;
    bool _additive = false;
    /// Clockwise from the top left.
    Vector4 _radius{0};
    float _softness = 0;
    float _outline = 0;
    Color _outlineColor = Color::White();
    float _shadow = 0;
    Color _shadowColor{0.02F, 0.01F, 0.08F, 0.5F};
    std::optional<Vector2> _shadowOffset;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    /// A box that leaves holes for the `Cutout`s below its parent.
    bool _pierced = false;
    float _alphaThreshold = 0;
    bool _isPicture = false;
    Handle<Gradient> _gradient;
    mutable std::shared_ptr<const Bitmap> _touchMask;
};

} // namespace Platform
