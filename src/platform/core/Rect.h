#pragma once

#include "platform/core/Math.h"

#include <string_view>

namespace Platform {

/// A distance from each side of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// "all", "horizontal,vertical" or "left,top,right,bottom". Throws `FormatError`.
    static Insets Parse(std::string_view text);

    bool operator==(const Insets&) const = default;
};

/// An upright rectangle, given by its least corner (bottom left, where y points up) and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// The rectangle of that size whose point `pivot` (0 to 1) lies at the origin.
    static Rect Around(Vector2 pivot, Vector2 size) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return At({0.5F, 0.5F}); }
    /// The point at a fraction (0 to 1) of each side.
    Vector2 At(Vector2 fraction) const { return {X + fraction.x * Width, Y + fraction.y * Height}; }

    bool IsEmpty() const { return !(Width > 0 && Height > 0); }
    bool Contains(Vector2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    Rect Intersection(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    Rect Moved(Vector2 offset) const { return {X + offset.x, Y + offset.y, Width, Height}; }
    Rect Grown(float margin) const { return {X - margin, Y - margin, Width + 2 * margin, Height + 2 * margin}; }
    Rect Inside(const Insets& insets) const {
        return Between(Min() + Vector2{insets.Left, insets.Bottom}, Max() - Vector2{insets.Right, insets.Top});
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Platform
