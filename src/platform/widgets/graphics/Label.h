#pragma once

#include "platform/render/text/TextFormat.h"
#include "platform/widgets/graphics/Graphic.h"

namespace Platform {

class Renderer;
class Sprite;
class TextLayout;

/// A text on a canvas: rich unless `rich` is off. It wraps, and shrinks a little when it still does not fit.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// As a player reads it, without tags.
    std::string PlainText() const;

    TextAlignment Alignment() const { return _align; }
    void SetAlignment(TextAlignment alignment);
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    /// The sheet that `<sprite=N>` takes its pictures from.
    const std::shared_ptr<Sprite>& SpriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(std::shared_ptr<Sprite> sprites);

    /// How many code points show, tags not counted; all when absent. The hidden rest keeps its room.
    std::optional<int> Revealed() const { return _revealed; }
    void SetRevealed(std::optional<int> count) { _revealed = count; }
    int CodePointCount() const;

    /// The text as it lies in a box of that size.
    const TextLayout& LayoutIn(Vector2 box) const;

    std::optional<float> ContentWidth() const override;
    std::optional<float> ContentHeight(float width) const override;
    void Draw(DrawList& list, const Rect& rect) const override;

private:
    TextFormat Format() const;
    Vector2 Measure(float width) const;
    Vector2 UnwrappedSize() const;
    template <class T>
    void SetAndTypeset(T& member, T value);

    std::string _text;
    std::string _font = "Inter";
    int _weight = 400;
    bool _italic = false;
    float _size = 40;
    std::optional<float> _minSize;
    float _lineHeight = 1.25F;
    float _letterSpacing = 0;
    TextAlignment _align = TextAlignment::Left;
    bool _wrap = true;
    bool _rich = true;
    bool _ellipsis = false;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    Color _shadowColor;
    std::shared_ptr<Sprite> _spriteAsset;
    std::optional<int> _revealed;

    Lazy<Renderer> _renderer;
    mutable std::unique_ptr<TextLayout> _layout;
    mutable Vector2 _layoutBox{0};
    mutable std::optional<Vector2> _unwrappedSize;
};

} // namespace Platform
