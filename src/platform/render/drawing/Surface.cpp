/*
 * Wraps SDL surfaces so that they are freed with their owner, and converts between them and
 * bitmaps with premultiplied alpha.
 */
#include "platform/render/drawing/Surface.h"

#include "platform/core/Errors.h"

#include <SDL.h>

namespace Platform {

Surface::Surface(SDL_Surface* surface) : _surface(surface, SDL_FreeSurface) {
    if (!surface) {
        throw IoError(SDL_GetError());
    }
}

// Either format puts red, green and blue first in memory and ignores the fourth byte. SDL borrows
// the pixels here, and takes them only through a pointer that is not const.
Surface Surface::Over(const Bitmap& bitmap) {
    const Uint32 format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width,
                                                      bitmap.Height, 32, bitmap.Width * 4, format));
}

Bitmap Surface::ToBitmap() const {
    // A failed conversion gives null, which the constructor turns into an exception.
    const Surface converted(SDL_ConvertSurfaceFormat(Get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface& source = *converted.Get();
    Bitmap bitmap(source.w, source.h);
    for (int y = 0; y < source.h; ++y) {
        // Rows are stepped by `pitch`, as SDL may pad them beyond four bytes a pixel.
        const auto* from = static_cast<const std::uint8_t*>(source.pixels) + std::ptrdiff_t{y} * source.pitch;
        Pixel* to = &bitmap.At(0, y);
        for (int x = 0; x < source.w; ++x, from += 4) {
            const auto premultiplied = [alpha = from[3]](unsigned value) {
                // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
                return static_cast<std::uint8_t>((value * alpha + 127) / 255);
            };
            to[x] = {premultiplied(from[0]), premultiplied(from[1]), premultiplied(from[2]), from[3]};
        }
    }
    return bitmap;
}

} // namespace Platform
