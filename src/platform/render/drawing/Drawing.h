#pragma once

#include "platform/core/Rect.h"
#include "platform/render/drawing/Bitmap.h"

#include <array>
#include <memory>

namespace Platform {

struct QuadCorner {
    /// In screen pixels.
    Vector2 Position{};
    /// In the texture, from 0 to 1.
    Vector2 Uv{};
    /// In pixels from the centre of the quad's outline.
    Vector2 Local{};
    Pixel Tint;
};

/// How the pixels of one quad are worked out. Both painters follow the same recipe.
struct QuadShading {
    /// The rounded rectangle that outlines the quad, in pixels. Radii: top left, top right, bottom right, bottom left.
    Vector4 Radii{};
    Vector2 HalfSize{};
    /// The width of the outline's fading edge; 0 for a quad with no outline.
    float Softness = 0;
    /// Above 0, only a band this wide inside the outline shows; below 0, only what is outside it.
    float Band = 0;
    float Saturation = 1;
    /// 1 when the batch's texture is used, so that plain shapes can join any batch.
    float Textured = 0;
    Pixel Wash;
};

/// Corners run bottom left, bottom right, top right, top left.
struct Quad {
    std::array<QuadCorner, 4> Corners;
    QuadShading Shading;
};

/// Where drawing is allowed, in screen pixels: inside `Bounds`, and inside `Mask` with its corners rounded.
struct ClipArea {
    Rect Bounds;
    Rect Mask;
    float MaskRadius = 0;

    bool operator==(const ClipArea&) const = default;
};

/// A run of quads that one call to the graphics card can draw.
struct QuadBatch {
    std::shared_ptr<const Bitmap> Texture;
    /// Above 0, the texture is what has been drawn so far, blurred by this many pixels (a standard deviation).
    float Blur = 0;
    ClipArea Clip;
    std::size_t First = 0;
    std::size_t Count = 0;

    bool operator==(const QuadBatch&) const = default;
};

/// Everything that one frame shows, back to front. Equal drawings give equal pixels.
struct Drawing {
    glm::ivec2 Size{};
    std::vector<Quad> Quads;
    std::vector<QuadBatch> Batches;
    /// False when a picture was left out because it is still being rasterised, or a glyph because it is yet to be
    /// rendered.
    bool IsComplete = true;

    bool operator==(const Drawing& other) const;
};

/// Whether the quad's square edges lie on those of a screen of that size and every corner is opaque, so that with an
/// opaque texture, or none, nothing drawn before it shows.
bool CoversScreen(const Quad& quad, glm::ivec2 size);

} // namespace Platform
