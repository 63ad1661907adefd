#pragma once

#include "platform/core/Rect.h"
#include "platform/render/Drawable.h"

namespace Platform {

class Sprite;

/// Shows a sprite with its pivot on the node.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Which frame of a sheet shows; the first when the sheet has none of that name.
    const std::string& Frame() const { return _frame; }
    void SetFrame(std::string frame) { _frame = std::move(frame); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// From 0 to 1. For one that covers the view, the point of the picture that is kept in place.
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    /// In the node's space; empty without a sprite.
    Rect Bounds() const;

private:
    void Draw(DrawList& list, const CameraView& view) override;
    const Sprite* Shown() const;
    Rect BoundsOf(const Sprite& sprite) const;

    std::shared_ptr<Sprite> _sprite;
    std::string _frame;
    Color _color = Color::White();
    std::optional<Vector2> _pivot;
    /// In world units, in place of the picture's own size.
    std::optional<Vector2> _size;
    bool _flipX = false;
    bool _flipY = false;
    /// Fills the screen, wherever the node and the camera are.
    bool _cover = false;
    bool _additive = false;
    /// Takes the scene's light.
    bool _lit = true;
};

} // namespace Platform
