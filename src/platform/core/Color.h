#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Red, green, blue and opacity, each from 0 to 1. The default is clear black.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> TryParse(std::string_view text);
    static Color Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float amount);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;

    /// "#RRGGBBAA".
    std::string ToString() const;
};

} // namespace Platform
