#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/text/TextLayout.h"

namespace Platform {

class Renderer;

/// Rich text in the world, such as a damage number. It stays upright and readable however its node is turned or
/// mirrored. Its sizes are in picture pixels, a hundred to a world unit.
class WorldLabel final : public Drawable {
public:
    static void Describe(TypeBuilder<WorldLabel>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

private:
    void Draw(DrawList& list, const CameraView& view) override;
    const TextLayout& Layout();

    std::string _text;
    std::string _font = "Quicksand";
    int _weight = 700;
    float _size = 48;
    /// Which point of the text sits on the node.
    TextAlignment _alignment = TextAlignment::Center;
    Color _color = Color::White();
    Color _outlineColor;
    float _outlineWidth = 3;
    Injected<Renderer> _renderer;

    TextLayout _layout;
    std::optional<std::pair<std::string, TextFormat>> _laidOut;
};

} // namespace Platform
