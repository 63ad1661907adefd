#pragma once

#include "platform/core/Rect.h"
#include "platform/render/drawing/Bitmap.h"

#include <chrono>
#include <memory>
#include <unordered_map>

namespace Platform {

class FontFace;

struct AtlasGlyph {
    /// Empty for a glyph with nothing to draw.
    std::shared_ptr<const Bitmap> Page;
    Rect Uv;
    /// In pixels from the pen.
    Rect Area;
    float PixelSize = 0;
};

/// Packs glyphs, rasterised at the size they have on screen, into shared textures.
class GlyphAtlas {
public:
    /// Up to this size a glyph is meant to be drawn pixel for pixel; a bigger one is scaled down a little.
    static constexpr float LargestExactSize = 64;

    /// Starts a frame, afresh when zooming text has left too many sizes behind. A `patient` frame renders every glyph
    /// it is asked for; any other spends only a little time on new ones.
    void BeginFrame(bool patient);
    /// `subpixel` (0 to 1) is how far right of a whole pixel the pen is. Null for a new glyph once the frame has spent
    /// its time on others: it is rendered in a later frame.
    const AtlasGlyph* Find(FontFace& face, char32_t codePoint, float pixelSize, float subpixel);

private:
    struct Key {
        const FontFace* Face;
        char32_t CodePoint;
        std::uint16_t HalfPixels;
        std::uint16_t Phase;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    AtlasGlyph Add(FontFace& face, const Key& key);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    std::vector<std::shared_ptr<Bitmap>> _pages;
    glm::ivec2 _cursor{};
    int _rowHeight = 0;
    bool _patient = true;
    std::chrono::steady_clock::duration _renderedInFrame{};
};

} // namespace Platform
