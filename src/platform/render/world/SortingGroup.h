#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

/// Makes one thing of the sprites below it, such as a character: they sort among themselves, nothing comes between
/// them, and they share its colour and material.
class SortingGroup final : public Drawable {
public:
    static void Describe(TypeBuilder<SortingGroup>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool DrawsSubtree() const override { return true; }

private:
    void Draw(DrawList& list, const CameraView& view) override;

    Color _color = Color::White();
    std::vector<Drawable*> _members;
};

} // namespace Platform
