#include "platform/render/sprites/Picture.h"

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

Bitmap Decode(const std::string& contents, SDL_Surface* (*load)(SDL_RWops*)) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), SDL_RWclose);
    return Surface(load(stream.get())).ToBitmap();
}

/// The same drawing stretched over exactly so many pixels, so that no half-covered row is left along an edge.
std::string ResizedSvg(const std::string& contents, Vector2 size, glm::ivec2 pixels) {
    pugi::xml_document document;
    document.load_buffer(contents.data(), contents.size());
    pugi::xml_node root = document.document_element();
    if (!root.attribute("viewBox")) {
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    }
    const auto set = [&](const char* name, const auto& value) {
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    };
    set("width", pixels.x);
    set("height", pixels.y);
    set("preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace

Picture::Picture(Format format, std::string contents, Vector2 size)
    : _format(format), _contents(std::move(contents)), _size(size),
      _fingerprint(std::hash<std::string>()(_contents) ^ static_cast<std::size_t>(format)) {}

bool Picture::IsSameAs(const Picture& other) const {
    return _format == other._format && _size == other._size && _contents == other._contents;
}

float Picture::LargestScale() const {
    const float fitting = LargestSide / std::max(_size.x, _size.y);
    return _format == Format::Png ? std::min(fitting, 1.0F) : fitting;
}

Bitmap Picture::Rasterize(float scale) const {
    const glm::ivec2 pixels(glm::max(glm::round(_size * scale), 1.0F));
    if (_format == Format::Svg) {
        return Decode(ResizedSvg(_contents, _size, pixels), IMG_LoadSVG_RW);
    }
    // The decoder sets itself up on first use, which two threads must not do at once.
    static std::once_flag decoderReady;
    std::call_once(decoderReady, IMG_Init, IMG_INIT_PNG);
    Bitmap bitmap = Decode(_contents, IMG_LoadPNG_RW);
    while (bitmap.Width >= 2 * pixels.x && bitmap.Height >= 2 * pixels.y) {
        bitmap = bitmap.Halved();
    }
    return bitmap;
}

} // namespace Platform
