/*
 * Measures and draws the glyphs of one font file through two handles on it. One stays upright at a
 * fixed large size and yields advances, kernings and the capital height as fractions of the font
 * size, the first two cached on first request. The other changes size as glyphs are rendered, and
 * alone takes the slant, so drawing does not disturb the measurements.
 */
#include "platform/render/text/FontFace.h"

#include "platform/core/Errors.h"
#include "platform/render/drawing/Surface.h"
#include "platform/render/text/Utf8.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Platform {
namespace {

/// The library measures in whole pixels, so it is asked at a size where that is precise enough.
constexpr int MeasuringSize = 512;
/// More than this is a ligature, which is not drawn.
constexpr float MostKerning = 0.15F;

struct GlyphMetrics {
    // The fields start at zero, so a glyph that cannot be measured counts as having no extent.
    GlyphMetrics(TTF_Font* font, char32_t codePoint) {
        TTF_GlyphMetrics32(font, codePoint, &Left, &Right, &Bottom, &Top, &Advance);
    }

    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    int Top = 0;
    int Advance = 0;
};

float InEms(int pixels) {
    return static_cast<float>(pixels) / MeasuringSize;
}

} // namespace

// The capital height is read from `_measuring`, which must therefore stay declared before it.
FontFace::FontFace(const std::string& file, int indexInFile, bool slanted)
    : _measuring(Open(file, indexInFile)), _rendering(Open(file, indexInFile)),
      _capitalHeight(InEms(GlyphMetrics(_measuring.get(), U'H').Top)) {
    if (slanted) {
        TTF_SetFontStyle(_rendering.get(), TTF_STYLE_ITALIC);
    }
}

FontFace::Font FontFace::Open(const std::string& file, int indexInFile) {
    // The library counts its users, so each font keeps it alive.
    TTF_Init();
    Font font(TTF_OpenFontIndex(file.c_str(), MeasuringSize, indexInFile), [](TTF_Font* opened) {
        TTF_CloseFont(opened);
        TTF_Quit();
    });
    if (!font) {
        // Copied before the library is released, which could change the message. The deleter does
        // not run for a null font, so this path has to balance `TTF_Init` itself.
        const std::string reason = SDL_GetError();
        TTF_Quit();
        throw IoError(fmt::format("Cannot open the font {}: {}", file, reason));
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

bool FontFace::Has(char32_t codePoint) const {
    return _advances.contains(codePoint) || TTF_GlyphIsProvided32(_measuring.get(), codePoint) != 0;
}

float FontFace::Advance(char32_t codePoint) {
    const auto [entry, isNew] = _advances.try_emplace(codePoint);
    if (isNew) {
        entry->second = InEms(GlyphMetrics(_measuring.get(), codePoint).Advance);
    }
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // Modern fonts keep their kerning where only the shaping of a whole text finds it.
        const float kerning =
            WidthBetweenBars(EncodeUtf8(std::u32string{left, right})) - Advance(left) - Advance(right);
        // Advances of 0.6 and 0.5 with a joint width of 1.05 give -0.05, which is kept; a ligature
        // 0.6 wide would give -0.5 and counts as 0.
        entry->second = std::abs(kerning) <= MostKerning ? kerning : 0;
    }
    return entry->second;
}

float FontFace::WidthBetweenBars(const std::string& text) const {
    const auto widthOf = [&](const std::string& measured) {
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), measured.c_str(), &width, nullptr);
        return width;
    };
    // The bars give every text the same edges, and their share cancels out: with bars of 100, a
    // space of 130 and a text of 600, 800 - 330 + 130 = 600.
    return InEms(widthOf("|" + text + "|") - widthOf("| |") + GlyphMetrics(_measuring.get(), U' ').Advance);
}

GlyphImage FontFace::Render(char32_t codePoint, int pixelSize) {
    TTF_Font* font = _rendering.get();
    // Stores the new size and compares the old one, so the font is resized only on a change.
    if (std::exchange(_renderingSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(font, pixelSize);
    }
    const GlyphMetrics metrics(font, codePoint);
    // A space, for one, has an advance but nothing to draw.
    if (metrics.Right <= metrics.Left || metrics.Top <= metrics.Bottom) {
        return {};
    }
    const Surface surface(TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255}));
    // The bitmap begins at the pen and at the ascent line, unless the glyph reaches further: a
    // left of 3 gives 0, but -2 stays -2.
    return {surface.ToBitmap(), std::min(metrics.Left, 0), std::max(metrics.Top, TTF_FontAscent(font))};
}

} // namespace Platform
