#include "platform/render/drawing/Drawing.h"

#include <cstring>

namespace Platform {

static_assert(sizeof(Quad) == 4 * 28 + 44, "Quads are compared as bytes, so they must hold no padding");

bool Drawing::operator==(const Drawing& other) const {
    return Size == other.Size && Batches == other.Batches && Quads.size() == other.Quads.size() &&
           (Quads.empty() || std::memcmp(Quads.data(), other.Quads.data(), Quads.size() * sizeof(Quad)) == 0);
}

} // namespace Platform
