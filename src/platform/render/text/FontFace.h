#pragma once

#include "platform/render/drawing/Bitmap.h"

#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace Platform {

/// A white glyph, and where its top left corner lies from the pen (right and up, in pixels).
struct GlyphImage {
    Bitmap Pixels;
    int Left = 0;
    int Top = 0;
};

/// One font file. Distances are fractions of the font size, so that a layout is the same at every scale.
class FontFace {
public:
    /// `slanted` leans an upright face, for a family with no italics. Throws `IoError`.
    FontFace(const std::string& file, int indexInFile, bool slanted);

    bool Has(char32_t codePoint) const;
    float Advance(char32_t codePoint);
    /// What to add to the advance of `left` when `right` follows.
    float Kerning(char32_t left, char32_t right);
    float CapitalHeight() const { return _capitalHeight; }
    GlyphImage Render(char32_t codePoint, int pixelSize);

private:
    using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Font Open(const std::string& file, int indexInFile);
    float WidthBetweenBars(const std::string& text) const;

    Font _measuring;
    Font _rendering;
    int _renderingSize = 0;
    float _capitalHeight = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace Platform
