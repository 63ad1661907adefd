#pragma once

#include "platform/render/drawing/DrawList.h"
#include "platform/render/painting/SoftwarePainter.h"
#include "platform/render/sprites/RasterCache.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"

#include <fmt/format.h>

namespace Platform {

constexpr Pixel BlackPixel{0, 0, 0, 255};
constexpr Pixel WhitePixel{255, 255, 255, 255};
constexpr Pixel RedPixel{255, 0, 0, 255};
constexpr Pixel BluePixel{0, 0, 255, 255};

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.R, pixel.G, pixel.B, pixel.A);
}

/// The pixel at screen coordinates, with y up.
inline Pixel PixelAt(const Bitmap& shot, int x, int y) {
    return shot.At(x, shot.Height - 1 - y);
}

/// Red on the left and blue on the right, with a frame for each.
constexpr const char* TwoHalvesSvg = R"(<svg width="200" height="100" data-border="20 20 20 20">
    <view id="red" viewBox="0 0 100 100"/><view id="blue" viewBox="100 0 100 100" data-pivot="0 100"/>
    <rect width="100" height="100" fill="#F00"/><rect x="100" width="100" height="100" fill="#00F"/></svg>)";

/// A draw list with all that it needs, and no scene.
struct DrawingBench {
    explicit DrawingBench(glm::ivec2 size = {100, 100}) : List(Recorded, size, Rasters, Glyphs) {}

    Bitmap Shot() const { return PaintInSoftware(Recorded); }

    FontLibrary Fonts;
    RasterCache Rasters;
    GlyphAtlas Glyphs;
    Drawing Recorded;
    DrawList List;
};

} // namespace Platform
