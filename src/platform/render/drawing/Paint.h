#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/reflection/Describe.h"

#include <optional>

namespace Platform {

/// A two-colour gradient across a rectangle.
struct ColorRamp {
    Color Start = Color::White();
    Color End = Color::White();
    /// From start to end; the default runs from top to bottom.
    Vector2 Direction{0, -1};

    /// The colour at a fraction (0 to 1) of the rectangle's sides.
    Color At(Vector2 fraction) const;
};

/// How a shape or sprite is coloured. A plain `Color` converts to it.
struct Paint {
    Paint(Color tint = Color::White()) : Tint(tint) {}

    Color Tint;
    /// Multiplies the tint.
    std::optional<ColorRamp> Ramp;
    /// Adds light to what is behind instead of covering it.
    bool Additive = false;
};

/// The radius of each corner of a box. One number converts to it; a radius too big for the box makes a pill.
struct CornerRadii {
    CornerRadii(float all = 0) : Values(all) {}
    CornerRadii(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : Values(topLeft, topRight, bottomRight, bottomLeft) {}

    /// One number, or four from the top left clockwise.
    static CornerRadii Parse(std::string_view text);
    bool operator==(const CornerRadii&) const = default;

    Vector4 Values;
};

enum class FillMethod { Horizontal, Vertical, Radial };
void Describe(TypeBuilder<FillMethod>& type);

/// The part of a shape or sprite that shows: from the left, from the bottom, or clockwise from the top.
struct PartialFill {
    float Amount = 1;
    FillMethod Method = FillMethod::Horizontal;
    /// From the right, from the top, or anticlockwise.
    bool Reversed = false;
};

struct BoxStyle {
    CornerRadii Radii;
    /// Above 0, only an outline this thick is drawn, inside the box.
    float Outline = 0;
    /// Above 0, the edge fades over this distance, half of it outside the box: a shadow or a glow.
    float Softness = 0;
    PartialFill Fill;
};

struct SpriteStyle {
    CornerRadii Radii;
    PartialFill Fill;
    bool FlipX = false;
    bool FlipY = false;
    /// Keeps the picture's proportions and crops it to the rectangle instead of stretching it.
    bool Crop = false;
    /// The point of the picture (0 to 1) that cropping keeps in place.
    Vector2 CropPivot{0.5F};
};

struct TextPaint {
    /// For text outside colour tags. Its opacity applies to all of the text.
    Color Tint = Color::White();
    Color OutlineColor;
    float OutlineWidth = 0;
    Color ShadowColor;
    Vector2 ShadowOffset{0, -3};
    /// How many code points show, tags not counted; all when absent.
    std::optional<int> Revealed;
};

} // namespace Platform
