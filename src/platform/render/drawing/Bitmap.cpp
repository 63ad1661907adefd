/*
 * Converts colours to premultiplied pixels, and halves, flips and saves bitmaps whose rows lie one
 * after another in `Pixels`.
 */
#include "platform/render/drawing/Bitmap.h"

#include "platform/core/Errors.h"
#include "platform/render/drawing/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace Platform {

Pixel Pixel::From(Color color) {
    // Written so that a channel that is no number counts as 0.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0F) : 0.0F; };
    // Opacity stays on the 0 to 255 scale and is rounded once, after the multiplication: red 1 at
    // opacity 0.5 gives 127.5 + 0.5, so 128, the same as its alpha.
    const float alpha = unit(color.A) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5F); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(1)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Halved() const {
    // A side of one pixel stays one, and the clamps below then read that row or column twice. A
    // longer odd side loses its last line: 5 becomes 2.
    Bitmap half(std::max(Width / 2, 1), std::max(Height / 2, 1));
    for (int y = 0; y < half.Height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, Height - 1));
        for (int x = 0; x < half.Width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, Width - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                // Adding 2 before dividing by 4 rounds to the nearest: 1, 1, 1 and 0 give 1, not
                // 0.
                return static_cast<std::uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            half.At(x, y) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

void Bitmap::FlipVertically() {
    for (int y = 0; y < Height / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + Width, &At(0, Height - 1 - y));
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Surface::Over(*this).Get(), file.c_str()) != 0) {
        throw IoError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Platform
