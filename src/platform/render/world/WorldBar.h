#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

/// A rounded gauge in the world, centred on its node and filled from the left.
class WorldBar final : public Drawable {
public:
    static void Describe(TypeBuilder<WorldBar>& type);

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    void Draw(DrawList& list, const CameraView& view) override;

    Vector2 _size{2, 0.24F};
    float _fillAmount = 1;
    Color _color = Color::White();
    Color _background = Color::Black().WithAlpha(0.6F);
    /// How much of the background shows around the fill.
    float _padding = 0.04F;
};

} // namespace Platform
