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

struct FoundGlyph {
    /// Null for a glyph left out.
    const AtlasGlyph* Glyph = nullptr;
    /// Whether the atlas lacked the glyph at any size and spent the frame's time on it, so that the frame should not be
    /// shown: the one before stays up while later ones render the rest.
    bool IsLate = false;
};

/// Packs glyphs, rasterised at the size they have on screen, into shared textures.
class GlyphAtlas {
public:
    /// Up to this size a glyph is meant to be drawn pixel for pixel; a bigger one is scaled down a little.
    static constexpr float LargestExactSize = 64;

    /// The size at which a glyph asked for at that size is rendered.
    static float KeptSize(float pixelSize);
    /// Starts a frame, afresh when zooming text has left too many sizes behind. A `patient` frame renders every glyph
    /// it is asked for; any other spends only a little time on new ones.
    void BeginFrame(bool patient);
    /// `subpixel` (0 to 1) is how far right of a whole pixel the pen is. Once the frame has spent its time on new
    /// glyphs, the glyph at the nearest size it has, whose `PixelSize` then differs; with none, the frame falls short.
    FoundGlyph Find(FontFace& face, char32_t codePoint, float pixelSize, float subpixel);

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

    using Clock = std::chrono::steady_clock;

    const AtlasGlyph* Render(FontFace& face, const Key& key);
    const AtlasGlyph* NearestSize(const Key& key) const;
    AtlasGlyph Add(FontFace& face, const Key& key);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    /// Every size of each glyph, under its key with no size.
    std::unordered_map<Key, std::vector<const AtlasGlyph*>, KeyHash> _sizes;
    std::vector<std::shared_ptr<Bitmap>> _pages;
    glm::ivec2 _cursor{};
    int _rowHeight = 0;
    bool _patient = true;
    bool _isShort = false;
    Clock::duration _renderedInFrame{};
};

} // namespace Platform
