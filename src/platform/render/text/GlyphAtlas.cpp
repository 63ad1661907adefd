#include "platform/render/text/GlyphAtlas.h"

#include "platform/render/text/FontFace.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr int PageSide = 1024;
/// Rendering a glyph takes a tenth of a millisecond or so, and a new screen can bring a hundred and more.
constexpr auto TimePerFrame = std::chrono::milliseconds(3);
/// A frame that falls short is not painted, which leaves it the time for more.
constexpr auto TimePerShortFrame = std::chrono::milliseconds(15);
constexpr std::size_t MostPages = 6;
constexpr float LargestSize = 384;
/// Below this size, half a pixel of size or a quarter of one in position can be seen.
constexpr float SmallSize = 32;

int HalfPixelsOf(float size) {
    if (size <= SmallSize) {
        return std::max(static_cast<int>(size * 2 + 0.5F), 2);
    }
    if (size <= GlyphAtlas::LargestExactSize) {
        return 2 * static_cast<int>(size + 0.5F);
    }
    return 2 * static_cast<int>(std::exp2(std::ceil(std::log2(std::min(size, LargestSize)) * 6) / 6));
}

/// Glyphs are rendered this many times too big and averaged down, which gives them positions between pixels.
int OversamplingOf(int halfPixels) {
    const float size = static_cast<float>(halfPixels) / 2;
    return size <= SmallSize ? 4 : size <= GlyphAtlas::LargestExactSize ? 2 : 1;
}

int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Visits the inked pixels with their place from the pen, y down, in the pixels of the smaller glyph.
void ForEachInked(const GlyphImage& image, int phase, int oversampling, const auto& visit) {
    for (int y = 0; y < image.Pixels.Height; ++y) {
        const Pixel* row = &image.Pixels.At(0, y);
        const int smallY = FloorDivide(y - image.Top, oversampling);
        for (int x = 0; x < image.Pixels.Width; ++x) {
            if (row[x].A > 0) {
                visit(glm::ivec2{FloorDivide(x + image.Left + phase, oversampling), smallY}, row[x].A);
            }
        }
    }
}

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const noexcept {
    return std::hash<const void*>()(key.Face) ^ (std::size_t{key.CodePoint} << 14 | key.HalfPixels << 2 | key.Phase);
}

void GlyphAtlas::BeginFrame(bool patient) {
    _patient = patient;
    _renderedInFrame = {};
    // A frame that needs more pages than that would never be whole if each began afresh.
    if (_pages.size() > MostPages && !_isShort) {
        _glyphs.clear();
        _sizes.clear();
        _pages.clear();
    }
    _isShort = false;
}

float GlyphAtlas::KeptSize(float pixelSize) {
    return static_cast<float>(HalfPixelsOf(pixelSize)) / 2;
}

FoundGlyph GlyphAtlas::Find(FontFace& face, char32_t codePoint, float pixelSize, float subpixel) {
    const int halfPixels = HalfPixelsOf(pixelSize);
    const Key key{&face, codePoint, static_cast<std::uint16_t>(halfPixels),
                  static_cast<std::uint16_t>(subpixel * static_cast<float>(OversamplingOf(halfPixels)))};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return {&found->second};
    }
    if (_patient || _renderedInFrame < (_isShort ? TimePerShortFrame : TimePerFrame)) {
        return {Render(face, key)};
    }
    if (const AtlasGlyph* nearest = NearestSize(key)) {
        return {nearest};
    }
    _isShort = true;
    return {_renderedInFrame < TimePerShortFrame ? Render(face, key) : nullptr, true};
}

const AtlasGlyph* GlyphAtlas::Render(FontFace& face, const Key& key) {
    const auto began = Clock::now();
    const AtlasGlyph* added = &_glyphs.emplace(key, Add(face, key)).first->second;
    _sizes[{key.Face, key.CodePoint, 0, 0}].push_back(added);
    _renderedInFrame += Clock::now() - began;
    return added;
}

const AtlasGlyph* GlyphAtlas::NearestSize(const Key& key) const {
    const auto sizes = _sizes.find({key.Face, key.CodePoint, 0, 0});
    if (sizes == _sizes.end()) {
        return nullptr;
    }
    const float wanted = static_cast<float>(key.HalfPixels) / 2;
    const auto distance = [&](const AtlasGlyph* glyph) { return std::abs(std::log(glyph->PixelSize / wanted)); };
    return *std::ranges::min_element(sizes->second, {}, distance);
}

AtlasGlyph GlyphAtlas::Add(FontFace& face, const Key& key) {
    const int oversampling = OversamplingOf(key.HalfPixels);
    const GlyphImage image = face.Render(key.CodePoint, key.HalfPixels * oversampling / 2);
    glm::ivec2 min(PageSide);
    glm::ivec2 max(-PageSide);
    ForEachInked(image, key.Phase, oversampling, [&](glm::ivec2 place, int) {
        min = {std::min(min.x, place.x), std::min(min.y, place.y)};
        max = {std::max(max.x, place.x), std::max(max.y, place.y)};
    });
    // A clear pixel all round keeps the edge smooth when the glyph is turned or scaled.
    min -= 1;
    const glm::ivec2 size = max + 2 - min;
    if (size.x <= 0 || size.x > PageSide || size.y > PageSide) {
        return {};
    }
    std::vector<int> ink(static_cast<std::size_t>(size.x) * size.y);
    ForEachInked(image, key.Phase, oversampling,
                 [&](glm::ivec2 place, int alpha) { ink[(place.y - min.y) * size.x + place.x - min.x] += alpha; });

    const glm::ivec2 corner = Reserve(size);
    Bitmap& page = *_pages.back();
    for (int index = 0; index < size.x * size.y; ++index) {
        const auto alpha = static_cast<std::uint8_t>(ink[index] / (oversampling * oversampling));
        page.At(corner.x + index % size.x, corner.y + index / size.x) = {alpha, alpha, alpha, alpha};
    }
    ++page.Revision;
    return {.Page = _pages.back(),
            .Uv = Rect::Between(Vector2(corner.x, corner.y + size.y) / float{PageSide},
                                Vector2(corner.x + size.x, corner.y) / float{PageSide}),
            .Area = Rect::Between(Vector2(min.x, -min.y - size.y), Vector2(min.x + size.x, -min.y)),
            .PixelSize = static_cast<float>(key.HalfPixels) / 2};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > PageSide) {
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    }
    if (_pages.empty() || _cursor.y + size.y > PageSide) {
        _pages.push_back(std::make_shared<Bitmap>(PageSide, PageSide));
        _pages.back()->IsGray = true;
        _cursor = {};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

} // namespace Platform
