/*
 * Turns the stored bytes of a picture into pixels at a given scale, which PixelsAt converts to
 * whole pixels. An SVG is rewritten so that its view box covers just the wanted rows, then decoded
 * at that size. A PNG is decoded at its own size and halved while it stays big enough.
 */
#include "platform/render/sprites/Picture.h"

#include "platform/core/Rect.h"
#include "platform/core/Text.h"
#include "platform/render/drawing/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include <functional>
#include <mutex>
#include <sstream>

namespace Platform {
namespace {

constexpr float LargestSide = 4096;

// The stream reads the contents in place, so they must outlive the call. The loaders leave it
// open, and the pointer closes it even when something throws.
Bitmap Decode(const std::string& contents, SDL_Surface* (*load)(SDL_RWops*)) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), SDL_RWclose);
    return Surface(load(stream.get())).ToBitmap();
}

// Without a viewBox, the whole size counts from the origin. Commas may separate the numbers, but
// the stream skips only whitespace.
Rect ViewBoxOf(pugi::xml_node root, Vector2 size) {
    float x = 0;
    float y = 0;
    Vector2 box = size;
    if (const char* text = root.attribute("viewBox").value(); *text) {
        std::istringstream numbers(ReplaceAll(text, ",", " "));
        numbers >> x >> y >> box.x >> box.y;
    }
    return {x, y, box.x, box.y};
}

/// Rows of the same drawing stretched over exactly so many pixels, so that no half-covered row is left along an edge.
std::string ResizedSvg(const std::string& contents, Vector2 size, glm::ivec2 pixels, int first, int count) {
    pugi::xml_document document;
    document.load_buffer(contents.data(), contents.size());
    pugi::xml_node root = document.document_element();
    Rect shown = ViewBoxOf(root, size);
    // In units of the view box: one 50 high made 100 pixels high has rows of 0.5, so 25 rows from
    // row 25 on show 12.5 units from 12.5 down.
    const float rowHeight = shown.Height / static_cast<float>(pixels.y);
    shown = {shown.X, shown.Y + rowHeight * static_cast<float>(first), shown.Width,
             rowHeight * static_cast<float>(count)};
    const auto set = [&](const char* name, const auto& value) {
        // Appending alone would leave the old attribute in place beside the new one.
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    };
    set("viewBox", fmt::format("{} {} {} {}", shown.X, shown.Y, shown.Width, shown.Height).c_str());
    set("width", pixels.x);
    set("height", count);
    set("preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace

// The hash reads the member, since the parameter has been moved from by then; _fingerprint must
// therefore stay declared after _contents.
Picture::Picture(Format format, std::string contents, Vector2 size)
    : _format(format), _contents(std::move(contents)), _size(size),
      _fingerprint(std::hash<std::string>()(_contents) ^ static_cast<std::size_t>(format)) {}

bool Picture::IsSameAs(const Picture& other) const {
    return _format == other._format && _size == other._size && _contents == other._contents;
}

// A PNG has no detail beyond its own pixels, so it stops at 1: at 1000 by 500 an SVG may go to
// 4.096.
float Picture::LargestScale() const {
    const float fitting = LargestSide / std::max(_size.x, _size.y);
    return _format == Format::Png ? std::min(fitting, 1.0F) : fitting;
}

// A thin picture at a small scale could round to 0, so each side gets at least one pixel.
glm::ivec2 Picture::PixelsAt(float scale) const {
    return glm::max(glm::round(_size * scale), 1.0F);
}

Bitmap Picture::Rasterize(float scale) const {
    return RasterizeRows(scale, 0, PixelsAt(scale).y);
}

Bitmap Picture::RasterizeRows(float scale, int first, int count) const {
    const glm::ivec2 pixels = PixelsAt(scale);
    if (_format == Format::Svg) {
        return Decode(ResizedSvg(_contents, _size, pixels, first, count), IMG_LoadSVG_RW);
    }
    // The decoder sets itself up on first use, which two threads must not do at once.
    static std::once_flag decoderReady;
    std::call_once(decoderReady, IMG_Init, IMG_INIT_PNG);
    Bitmap bitmap = Decode(_contents, IMG_LoadPNG_RW);
    // For 300 by 300, a PNG of 1000 by 1000 is halved once to 500, as another halving would make
    // it too small.
    while (bitmap.Width >= 2 * pixels.x && bitmap.Height >= 2 * pixels.y) {
        bitmap = bitmap.Halved();
    }
    return bitmap;
}

} // namespace Platform
