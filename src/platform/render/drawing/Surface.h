#pragma once

#include "platform/render/drawing/Bitmap.h"

#include <memory>

struct SDL_Surface;

namespace Platform {

/// Owns the pixels that one of the media libraries made.
class Surface {
public:
    /// Throws `IoError` with the library's complaint when there is no surface.
    explicit Surface(SDL_Surface* surface);
    /// Shows the bitmap's own pixels, which must outlive the surface, as opaque.
    static Surface Over(const Bitmap& bitmap);

    SDL_Surface* Get() const { return _surface.get(); }
    Bitmap ToBitmap() const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface;
};

} // namespace Platform
