#pragma once

#include <cstdint>

namespace Platform {

/// Which of the renderer's hurried frames drew a part of the screen, so that a part that comes into view can be left
/// out until it lacks nothing.
struct PartFrames {
    /// The last one that drew it on the screen.
    std::uint64_t Drawn = 0;
    /// The last one before `Drawn` that drew it and was shown.
    std::uint64_t Shown = 0;
    /// Since when, and until when, it has waited to be whole, left out or drawn off the screen.
    std::uint64_t WaitingSince = 0;
    std::uint64_t LastWaited = 0;
    /// Whether the last frame that drew what it lies in left it out: it takes no touches then.
    bool IsLeftOut = false;
};

} // namespace Platform
