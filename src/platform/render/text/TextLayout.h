#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/text/TextFormat.h"

#include <limits>
#include <span>
#include <vector>

namespace Platform {

class FontFace;
class FontLibrary;
class Sprite;

/// A glyph or an inline sprite, in its place.
struct PlacedGlyph {
    /// Which code point of the text it is, tags not counted.
    int Index = 0;
    char32_t CodePoint = 0;
    FontFace* Face = nullptr;
    const Sprite* Icon = nullptr;
    /// Its start on the baseline.
    Vector2 Pen{};
    float Size = 0;
    std::optional<Color> Tint;

    Rect IconArea() const;
};

/// A text broken into lines and aligned in a box. Positions count from the box's top left corner, so y is negative.
/// Make one when the text, its format or its box changes, and draw it with `DrawList::AddText`.
class TextLayout {
public:
    /// For a side of the box that sets no limit; `Size()` then gives the preferred size.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// `<sprite=N>` shows frame N of `icons`. The fonts and the icons must outlive the layout's drawing.
    TextLayout(FontLibrary& fonts, std::string_view text, const TextFormat& format, Vector2 box = Vector2(Unbounded),
               const Sprite* icons = nullptr);

    /// The room that the lines take.
    Vector2 Size() const { return _bounds.Size(); }
    const Rect& Bounds() const { return _bounds; }
    /// The size after shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }
    /// False when the text overflows its box or was cut.
    bool Fits() const { return _fits; }
    /// What `TextPaint::Revealed` counts up to.
    int CodePointCount() const { return _codePointCount; }
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }

    /// A line-high rectangle of no width before that code point, or after the last.
    Rect Caret(int index) const;
    /// The caret position closest to a point.
    int CaretNear(Vector2 point) const;

private:
    friend class Typesetter;

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Rect> _carets;
    Rect _bounds;
    float _fontSize = 0;
    int _lineCount = 0;
    int _codePointCount = 0;
    bool _fits = true;
};

} // namespace Platform
