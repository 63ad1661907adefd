#pragma once

#include "platform/render/drawing/Drawing.h"

namespace Platform {

/// Paints a drawing without a graphics card, to the same recipe as `GlPainter`'s shader.
Bitmap PaintInSoftware(const Drawing& drawing);

} // namespace Platform
