#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Platform {

/// Eight bits a channel, with red, green and blue already multiplied by the opacity.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first: a rasterised picture, a page of glyphs or a screenshot.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    std::size_t Bytes() const { return Pixels.size() * sizeof(Pixel); }

    /// Half the size, each pixel the mean of four.
    Bitmap Halved() const;
    void FlipVertically();
    /// Throws `IoError`.
    void SavePng(const std::filesystem::path& file) const;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
    /// Raised by whoever changes pixels that may have been shown, so that the graphics card's copy is renewed.
    int Revision = 0;
    /// Whether every pixel has its four channels alike, as a page of glyphs does, so that a quarter of the memory
    /// holds it on the graphics card.
    bool IsGray = false;
};

} // namespace Platform
