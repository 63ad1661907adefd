#pragma once

#include "platform/core/Math.h"
#include "platform/render/drawing/Bitmap.h"

#include <string>

namespace Platform {

/// The contents of an SVG or PNG file, which can be turned into pixels at any scale, on any thread.
class Picture {
public:
    enum class Format { Svg, Png };

    Picture(Format format, std::string contents, Vector2 size);

    /// An SVG file, which can be rasterised a band at a time.
    bool IsDrawing() const { return _format == Format::Svg; }
    /// In the picture's own pixels.
    Vector2 Size() const { return _size; }
    /// The bytes of the file, which tell roughly how long it takes to rasterise.
    std::size_t FileSize() const { return _contents.size(); }
    /// The same for pictures of the same file, however often it is loaded; rarely the same for different ones.
    std::size_t Fingerprint() const { return _fingerprint; }
    /// Whether the two are of the same file.
    bool IsSameAs(const Picture& other) const;
    /// The scale beyond which rasterising gains nothing, or makes too big a texture.
    float LargestScale() const;
    /// How many pixels wide and high `Rasterize` makes it.
    glm::ivec2 PixelsAt(float scale) const;
    /// The whole picture, at about that many pixels for each of its own. Throws `IoError`.
    Bitmap Rasterize(float scale) const;
    /// Only `count` rows of that, from `first` down: the same pixels, so that bands made apart on several threads
    /// join without a seam. A PNG is decoded whole. Throws `IoError`.
    Bitmap RasterizeRows(float scale, int first, int count) const;

private:
    Format _format;
    std::string _contents;
    Vector2 _size;
    std::size_t _fingerprint;
};

} // namespace Platform
