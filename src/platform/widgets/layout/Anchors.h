#pragma once

#include "platform/core/Rect.h"
#include "platform/reflection/Describe.h"

#include <array>
#include <string_view>

namespace Platform {

/// Indexes a `Vector2`.
enum Axis : unsigned char { Horizontal, Vertical };

/// Where a rectangle holds on to its parent along one axis. `Start` is the left or the bottom.
enum class Grip { Unset, Start, Middle, End, Stretch };

/// A named way to sit in a parent.
struct AnchorPreset {
    std::array<Grip, 2> Grips{};

    /// "center", "stretch", a side ("top"), a corner ("top-left"), or a stretched band ("top-stretch",
    /// "middle-stretch", "bottom-stretch", "left-stretch", "center-stretch", "right-stretch").
    static AnchorPreset Parse(std::string_view text);

    /// The point along that axis, from 0 to 1; `unset` where the preset names none.
    float Fraction(Axis axis, float unset = 0.5F) const;

    bool operator==(const AnchorPreset&) const = default;
};

/// Margins or padding, written "all", "x,y" or "left,top,right,bottom".
struct Edges : Insets {
    static void Describe(TypeBuilder<Edges>& type);
    static Edges Parse(std::string_view text);

    Vector2 Least() const { return {Left, Bottom}; }
    Vector2 Sum() const { return {Left + Right, Bottom + Top}; }
};

} // namespace Platform
